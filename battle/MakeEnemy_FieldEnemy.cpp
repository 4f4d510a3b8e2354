// Field enemies 101..541: the enemies folder keeps one case per class.
#include "battle/Factories.h"
#include "enemies/EnemyRegistry.h"

CUnit* NewFieldEnemy(CBattleManager* battle, int number, int slot, int tier)
{
    return NewFieldEnemyClass(battle, number, slot, tier);
}
