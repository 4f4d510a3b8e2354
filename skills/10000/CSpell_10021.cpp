// The stronger joint strike, answering a fallen ally or an instant-death attack.
#include "skills/10000/CommonActions.h"

CSpell_10021::CSpell_10021(int id, int level, CBattleManager* battle)
{
    FillAttackRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_10021::Animate(int frame)
{
    return AnimateMinimal(frame, 80, 70, 128);
}
