// Party spells 500..598 and the enemy-use 20219: one case per skill class.
#include "battle/Factories.h"

CSpell* NewPartySpellI(int id, int level, CBattleManager* battle)
{
    (void)level;
    (void)battle;
    switch (id) {
    default:
        return nullptr;
    }
}
