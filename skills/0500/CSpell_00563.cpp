// The caster gathers itself: five stats rise surely as sparks rise through four rings; with
// ability 486 its next turn comes sooner.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

void RaiseFive(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) s.AddEffect(entry, s.level + 15, 0, 100);
}

}  // namespace

CSpell_00563::CSpell_00563(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseFive});
}

int CSpell_00563::Animate(int frame)
{
    static constexpr RisingSparksLook kLook = {
        {"img1/Spell/034.png", "img1/Spell/035.png"}, "bgm1/SE/Spell/00563.wav", 0, false,
    };
    return AnimateRisingSparksAndRings(*this, frame, kLook);
}

// The battle sets the caster's gauge from the action value after this hook.
void CSpell_00563::OnImpact()
{
    if (ActorAbilityLevel(486) >= 1) actionValue = 9320;
}
