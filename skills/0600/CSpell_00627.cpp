// A weak spirit strike on one foe that may paralyse it, weigh it down and silence it: a
// pillar and a seal over the target while shackles close round it.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// Added for the enemy's cast as for the party's.
void BindAndSilence(CSpell& s)
{
    s.AddEffect(1, 3000, 0, 4 * s.level + 82);
    s.AddEffect(2, 10000, 0, 4 * s.level + 62);
    s.AddEffect(5, 10000, 0, 4 * s.level + 62);
}

constexpr ShackleSealLook kLook = {
    {"img1/Spell/217.png", "img1/Spell/218.png", "img1/Spell/060.png", "img1/Spell/012.png"},
    "bgm1/SE/Spell/00627.wav",
};

}  // namespace

CSpell_00627::CSpell_00627(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = BindAndSilence, .branchBeforeEntries = true});
}

int CSpell_00627::Animate(int f)
{
    return AnimateShackleSeal(*this, f, kLook);
}
