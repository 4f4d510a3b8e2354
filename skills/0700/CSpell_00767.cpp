// Fire over every foe that silences and saps magic and agility; a charged caster strikes sooner
// and harder, and the cast may charge it again.
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

void ChargedGauge(CSpell& s)
{
    s.actionValue = 3700 * ChargeState59(s) + 4000;
    s.RaisePowerByLevel();
}

void AddSilenceAndSapping(CSpell& s)
{
    const int r = ChargeState59(s);
    const int L = s.level;
    s.AddEffect(5, 9000 * r + 14000, 0, 24 * r + 4 * L + 56);
    s.AddEffect(12, -(L + 8 * r + 9), 0, 24 * r + 4 * L + 66);
    s.AddEffect(14, -(L + 8 * r + 9), 0, 24 * r + 4 * L + 66);
}

}  // namespace

CSpell_00767::CSpell_00767(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = AddSilenceAndSapping, .ownLevelRule = ChargedGauge});
}

int CSpell_00767::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00767::OnImpact()
{
    MayCharge59(*this);
}
