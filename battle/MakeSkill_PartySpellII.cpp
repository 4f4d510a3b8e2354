// Party spells 600..698: one case per skill class.
#include "battle/Factories.h"
#include "skills/0600/PartySpells0600.h"

CSpell* NewPartySpellII(int id, int level, CBattleManager* battle)
{
    switch (id) {
    case 600: return new CSpell_00600(id, level, battle);
    case 601: return new CSpell_00601(id, level, battle);
    case 602: return new CSpell_00602(id, level, battle);
    case 605: return new CSpell_00605(id, level, battle);
    case 606: return new CSpell_00606(id, level, battle);
    case 607: return new CSpell_00607(id, level, battle);
    case 610: return new CSpell_00610(id, level, battle);
    case 611: return new CSpell_00611(id, level, battle);
    case 612: return new CSpell_00612(id, level, battle);
    case 613: return new CSpell_00613(id, level, battle);
    case 615: return new CSpell_00615(id, level, battle);
    case 616: return new CSpell_00616(id, level, battle);
    case 617: return new CSpell_00617(id, level, battle);
    case 620: return new CSpell_00620(id, level, battle);
    default:
        return nullptr;
    }
}
