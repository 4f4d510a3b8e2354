// Field enemies 101..541: one case per enemy class.
#include "battle/Factories.h"

CUnit* NewFieldEnemy(CBattleManager* battle, int number, int slot, int tier)
{
    (void)battle;
    (void)slot;
    (void)tier;
    switch (number) {
    default:
        return nullptr;
    }
}
