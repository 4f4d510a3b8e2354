// A weak nether strike on one foe that may paralyse it, weigh it down and frighten it: 627's
// pillar, seal, dust and shackles in darker pictures.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void BindAndFrighten(CSpell& s)
{
    s.AddEffect(1, 3000, 0, 82 + 4 * s.level);
    s.AddEffect(2, 10000, 0, 62 + 4 * s.level);
    s.AddEffect(4, 10000, 0, 62 + 4 * s.level);
}

void BindAndFrightenHarder(CSpell& s)
{
    s.AddEffect(1, 12000, 0, 120);
    s.AddEffect(2, 20000, 0, 100);
    s.AddEffect(4, 40000, 0, 80);
}

constexpr ShackleSealLook kLook = {
    {"img1/Spell/066.png", "img1/Spell/277.png", "img1/Spell/025.png", "img1/Spell/078.png"},
    "bgm1/SE/Spell/00669.wav",
};

}  // namespace

CSpell_00669::CSpell_00669(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = BindAndFrighten, .foeEntries = BindAndFrightenHarder});
}

int CSpell_00669::Animate(int f)
{
    return AnimateShackleSeal(*this, f, kLook);
}
