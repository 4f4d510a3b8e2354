// The magic attack, chosen over the plain one when the actor's magic is the higher.
#include "skills/10000/CommonActions.h"

CSpell_10001::CSpell_10001(int id, int level, CBattleManager* battle)
{
    FillAttackRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_10001::Animate(int frame)
{
    return AnimateStrike(frame, kMagicStrike);
}

void CSpell_10001::OnImpact()
{
    // The element change and the stacking state of the plain attack; not its attack raise.
    PickActorElementChangeByPassive347();
    StackActorEntry80ByPassive454();
}
