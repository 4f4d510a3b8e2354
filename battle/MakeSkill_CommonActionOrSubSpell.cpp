// Common actions 10000..10071 and sub-spells 1300..1498: one case per skill class.
#include "battle/Factories.h"
#include "skills/10000/CommonActions.h"
#include "skills/1300/SubSpells1300.h"

CSpell* NewCommonActionOrSubSpell(int id, int level, CBattleManager* battle)
{
    switch (id) {
    case 1300: return new CSpell_01300(id, level, battle);
    case 1301: return new CSpell_01301(id, level, battle);
    case 1310: return new CSpell_01310(id, level, battle);
    case 1311: return new CSpell_01311(id, level, battle);
    case 1320: return new CSpell_01320(id, level, battle);
    case 1321: return new CSpell_01321(id, level, battle);
    case 1330: return new CSpell_01330(id, level, battle);
    case 1331: return new CSpell_01331(id, level, battle);
    case 10000: return new CSpell_10000(id, level, battle);
    case 10001: return new CSpell_10001(id, level, battle);
    case 10010: return new CSpell_10010(id, level, battle);
    case 10011: return new CSpell_10011(id, level, battle);
    case 10012: return new CSpell_10012(id, level, battle);
    case 10013: return new CSpell_10013(id, level, battle);
    case 10020: return new CSpell_10020(id, level, battle);
    case 10021: return new CSpell_10021(id, level, battle);
    case 10050: return new CSpell_10050(id, level, battle);
    case 10060: return new CSpell_10060(id, level, battle);
    case 10070: return new CSpell_10070(id, level, battle);
    case 10071: return new CSpell_10071(id, level, battle);
    default:
        return nullptr;
    }
}
