// Wait: nothing in the battle queues it, but the factory answers its id with a quiet turn.
#include "party/CUnit.h"
#include "skills/10000/CommonActions.h"

CSpell_10050::CSpell_10050(int id, int level, CBattleManager* battle)
{
    BindToBattle(battle, id, level, CommonActionName(id));
    elements[kElementPhysical] = 1;
    attackCoef = -10;
    magicCoef = -10;
    power = 100;
    accuracyBonus = 10000;
    actionValue = 5000;
}

int CSpell_10050::Animate(int frame)
{
    return AnimateMinimal(frame, 30, 10, 0);
}
