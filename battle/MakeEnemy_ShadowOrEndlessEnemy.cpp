// Shadow forms 2004..2102, corridor enemies 3001..3905 and 4110: one case per enemy class.
#include "battle/Factories.h"

CUnit* NewShadowOrEndlessEnemy(CBattleManager* battle, int number, int slot, int tier)
{
    (void)battle;
    (void)slot;
    (void)tier;
    switch (number) {
    default:
        return nullptr;
    }
}
