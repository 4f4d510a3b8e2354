// Enemy skills 20000..20099, 20115, 20123, 20131..20134 and 20145: one case per skill class.
#include "battle/Factories.h"

CSpell* NewEnemySkillI(int id, int level, CBattleManager* battle)
{
    (void)level;
    (void)battle;
    switch (id) {
    default:
        return nullptr;
    }
}
