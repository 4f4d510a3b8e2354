// Party spells 500..598 and the enemy-use 20219: one case per skill class.
#include "battle/Factories.h"
#include "skills/0500/PartySpells0500.h"

CSpell* NewPartySpellI(int id, int level, CBattleManager* battle)
{
    switch (id) {
    case 500: return new CSpell_00500(id, level, battle);
    default:
        return nullptr;
    }
}
