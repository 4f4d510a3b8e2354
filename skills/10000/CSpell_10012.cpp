// A venomous follow-up: poison and paralysis on top of whatever the abilities added.
#include "skills/10000/CommonActions.h"

CSpell_10012::CSpell_10012(int id, int level, CBattleManager* battle)
{
    FillAttackRecord(*this, id, level, battle);
    ApplyActorAbilities();
    effects[0].amount += 10000;
    effects[0].chance = 90;
    effects[1].amount += 4000;
    effects[1].chance = 90;
}

int CSpell_10012::Animate(int frame)
{
    return AnimateMinimal(frame, 60, 40, 100);
}
