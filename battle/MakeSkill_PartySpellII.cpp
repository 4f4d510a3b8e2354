// Party spells 600..698: one case per skill class.
#include "battle/Factories.h"

CSpell* NewPartySpellII(int id, int level, CBattleManager* battle)
{
    (void)level;
    (void)battle;
    switch (id) {
    default:
        return nullptr;
    }
}
