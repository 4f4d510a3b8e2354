// A single-ally heal of nature; passive 397 adds defence and mind raises to it.
#include "battle/KeptSkills.h"
#include "party/CUnit.h"

CSpell_00547::CSpell_00547(int id, int level, CBattleManager* battle)
{
    BindToBattle(battle, id, level, CatalogueName(547));
    cost = ActorCostSurcharge() + 4;
    targetKind = kTargetOneAlly;
    elements[kElementNature] = 1;
    magicCoef = -120;
    mindCoef = -60;
    power = 100;
    accuracyBonus = 10000000;
    actionValue = 5400;
    RaisePowerByLevel();
    ApplyActorAbilities();
    if (ActorAbilityLevel(397) >= 1) {
        AddEffect(11, 45, 0, 10000);
        AddEffect(13, 45, 0, 10000);
    }
}
