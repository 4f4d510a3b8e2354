// Passives that ride on particular skills and act at their impact.
#include "battle/KeptSkills.h"

void CSpell_00520::OnImpact()
{
    RaiseActorAttackChangeByPassive385();
}

void CSpell_00521::OnImpact()
{
    RaiseActorAttackChangeByPassive385();
}

void CSpell_10000::OnImpact()
{
    PickActorElementChangeByPassive347();
    StackActorEntry80ByPassive454();
    RaiseActorAttackChangeByPassive385();
}
