// A heavy follow-up whose paralysis always lands.
#include "skills/10000/CommonActions.h"

CSpell_10013::CSpell_10013(int id, int level, CBattleManager* battle)
{
    FillAttackRecord(*this, id, level, battle);
    ApplyActorAbilities();
    effects[1].amount += 3300;
    effects[1].chance = 10000;
}

int CSpell_10013::Animate(int frame)
{
    return AnimateStrike(frame, kPhysicalStrike);
}
