// Party spells 700..773 and 800..802: one case per skill class.
#include "battle/Factories.h"

CSpell* NewPartySpellIII(int id, int level, CBattleManager* battle)
{
    (void)level;
    (void)battle;
    switch (id) {
    default:
        return nullptr;
    }
}
