// An enemy's flight: it leaves the battle like a fallen enemy, but gives nothing for it.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/10000/CommonActions.h"

CSpell_10071::CSpell_10071(int id, int level, CBattleManager* battle)
{
    BindToBattle(battle, id, level, CommonActionName(id));
    targetKind = kTargetSelf;
    elements[kElementPhysical] = 1;
    power = 0;
    accuracyBonus = 10000;
    actionValue = -1;
}

int CSpell_10071::Animate(int frame)
{
    return AnimateMinimal(frame, 60, 30, 0, "bgm1/SE/Spell/10070.wav");
}

void CSpell_10071::OnImpact()
{
    CUnit* self = Actor();
    if (!self) return;
    battle->downFlags[battle->actorSlot] = 1;
    self->exp = 0;
    self->money = 0;
    // Only a one-in-ten-thousand trifle is left to roll for.
    for (DropSlot& d : self->drops) d = {1, 1};
}
