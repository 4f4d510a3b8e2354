// Cold over every foe that may shock or kill outright; a charged caster strikes sooner and
// surer, and the cast may charge it again.
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

void ChargedGauge(CSpell& s)
{
    s.actionValue = 3700 * ChargeState59(s) + 4000;
    s.RaisePowerByLevel();
}

constexpr int kShockAndDeath[] = {3, 6};

void AddShockAndDeath(CSpell& s)
{
    const int chance = 24 * ChargeState59(s) + 4 * s.level + 46;
    for (const int entry : kShockAndDeath) {
        s.effects[entry].amount = 100;
        s.effects[entry].chance += chance;
    }
}

}  // namespace

CSpell_00766::CSpell_00766(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = AddShockAndDeath, .ownLevelRule = ChargedGauge});
}

int CSpell_00766::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00766::OnImpact()
{
    MayCharge59(*this);
}
