// Enemy skills 20100..20226 not kept with the first block: one case per skill class.
#include "battle/Factories.h"

CSpell* NewEnemySkillII(int id, int level, CBattleManager* battle)
{
    (void)level;
    (void)battle;
    switch (id) {
    default:
        return nullptr;
    }
}
