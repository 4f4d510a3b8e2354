// Common actions 10000..10071 and sub-spells 1300..1498: one case per skill class.
#include "battle/Factories.h"

CSpell* NewCommonActionOrSubSpell(int id, int level, CBattleManager* battle)
{
    (void)level;
    (void)battle;
    switch (id) {
    default:
        return nullptr;
    }
}
