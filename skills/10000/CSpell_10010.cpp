// The physical counter-attack of a member that was just hit; it keeps the member's gauge.
#include "skills/10000/CommonActions.h"

CSpell_10010::CSpell_10010(int id, int level, CBattleManager* battle)
{
    FillAttackRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_10010::Animate(int frame)
{
    return AnimateStrike(frame, kPhysicalStrike);
}
