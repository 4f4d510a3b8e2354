// The joint strike on every foe; it costs what the actor's surcharge has grown to.
#include "skills/10000/CommonActions.h"

CSpell_10020::CSpell_10020(int id, int level, CBattleManager* battle)
{
    FillAttackRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_10020::Animate(int frame)
{
    return AnimateMinimal(frame, 80, 70, 128);
}
