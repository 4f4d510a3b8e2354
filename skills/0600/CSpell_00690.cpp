// A physical blow on one foe that paralyses: the seal that shackles it, drawn with pictures of
// its own.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void Paralyse(CSpell& s)
{
    s.effects[1].amount += 7200;
    s.effects[1].chance += 4 * s.level + 84;
}

constexpr ShackleSealLook kLook = {
    {"img1/Spell/248.png", "img1/Spell/222.png", "img1/Spell/0009.png", "img1/Spell/053.png"},
    "bgm1/SE/Spell/00690.wav",
};

}  // namespace

CSpell_00690::CSpell_00690(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Paralyse});
}

int CSpell_00690::Animate(int f)
{
    return AnimateShackleSeal(*this, f, kLook);
}
