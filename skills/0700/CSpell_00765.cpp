// A physical strike on one foe that grows with the caster's charge (state 59) and ability 480,
// and spends the charge.
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

void ChargedPower(CSpell& s)
{
    const int p = 60 * ChargeState59(s) + 20 * s.ActorAbilityLevel(480) + 150;
    s.attackCoef = p;
    s.power = p;
    s.RaisePowerByLevel();
}

}  // namespace

CSpell_00765::CSpell_00765(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.ownLevelRule = ChargedPower});
}

int CSpell_00765::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00765::OnImpact()
{
    CUnit* caster = Actor();
    if (!caster || caster->status[59].value < 1) return;
    caster->status[59].aux = 0;
    caster->status[59].value = 0;
}
