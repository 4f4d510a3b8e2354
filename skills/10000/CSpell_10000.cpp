// The plain attack: one foe, physical, with the strike body. Its impact hook lives with the battle code.
#include "skills/10000/CommonActions.h"

CSpell_10000::CSpell_10000(int id, int level, CBattleManager* battle)
{
    FillAttackRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_10000::Animate(int frame)
{
    return AnimateStrike(frame, kPhysicalStrike);
}
