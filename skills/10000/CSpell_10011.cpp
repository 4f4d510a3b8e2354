// The magic counter-attack; a front-row member with ability 180 makes it a stronger one.
#include "battle/CBattleManager.h"
#include "skills/10000/CommonActions.h"

CSpell_10011::CSpell_10011(int id, int level, CBattleManager* battle)
{
    FillAttackRecord(*this, id, level, battle);
    if (battle && battle->GetFrontRowAbilityLevel(180) > 0) {
        attackCoef = 0;
        magicCoef = 140;
        defenceCoef = 0;
        mindCoef = 0;
        defenceWeight = 0;
        mindWeight = 50;
        power = 140;
    }
    ApplyActorAbilities();
}

int CSpell_10011::Animate(int frame)
{
    return AnimateStrike(frame, kMagicStrike);
}
