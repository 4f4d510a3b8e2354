/*
 * Fills one battle slot with a new enemy. The slot's old unit is deleted first, then the makers
 * are asked in turn (an installed test maker, then the field, boss, and shadow-or-endless makers),
 * and the first non-null unit is placed with its status table zeroed. A slot out of range is
 * ignored, and a number no maker knows leaves the slot empty.
 */
#include "battle/CBattleManager.h"
#include "battle/Factories.h"
#include "party/CUnit.h"

namespace {
EnemyMaker gTestEnemyMaker = nullptr;
}  // namespace

void SetTestEnemyMaker(EnemyMaker maker)
{
    gTestEnemyMaker = maker;
}

void CBattleManager::CreateEnemy(int slot, int enemyNumber, int tier)
{
    if (slot < 0 || slot >= kBattleSlots) return;
    DeleteUnit(units[slot]);
    units[slot] = nullptr;

    CUnit* unit = gTestEnemyMaker ? gTestEnemyMaker(this, enemyNumber, slot, tier) : nullptr;
    if (!unit) unit = NewFieldEnemy(this, enemyNumber, slot, tier);
    if (!unit) unit = NewBossEnemy(this, enemyNumber, slot, tier);
    if (!unit) unit = NewShadowOrEndlessEnemy(this, enemyNumber, slot, tier);
    if (!unit) return;

    // An enemy starts every battle clean, whatever its constructor left in the table.
    for (UnitStatus& s : unit->status) s = {0, 0};
    units[slot] = unit;
}
