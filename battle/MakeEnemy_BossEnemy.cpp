// Bosses 8001..9413: one case per enemy class.
#include "battle/Factories.h"

CUnit* NewBossEnemy(CBattleManager* battle, int number, int slot, int tier)
{
    (void)battle;
    (void)slot;
    (void)tier;
    switch (number) {
    default:
        return nullptr;
    }
}
