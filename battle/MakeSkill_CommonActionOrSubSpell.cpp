// Common actions 10000..10071 and sub-spells 1300..1498: one case per skill class.
#include "battle/Factories.h"
#include "skills/10000/CommonActions.h"
#include "skills/1300/SubSpells1300.h"
#include "skills/1400/SubSpells1400.h"

// Allocates the skill with new and passes id, level and battle to its constructor unchanged, so
// the object gets the same number it was picked by. An id without a case returns nullptr.
CSpell* NewCommonActionOrSubSpell(int id, int level, CBattleManager* battle)
{
    switch (id) {
    // Sub-spells come in short runs that start on a multiple of ten, plus 1485..1490 and
    // 1495..1498. Ids between the runs, and whole decades such as 1400..1419 or 1430..1439, have
    // no case.
    case 1300: return new CSpell_01300(id, level, battle);
    case 1301: return new CSpell_01301(id, level, battle);
    case 1310: return new CSpell_01310(id, level, battle);
    case 1311: return new CSpell_01311(id, level, battle);
    case 1320: return new CSpell_01320(id, level, battle);
    case 1321: return new CSpell_01321(id, level, battle);
    case 1330: return new CSpell_01330(id, level, battle);
    case 1331: return new CSpell_01331(id, level, battle);
    case 1340: return new CSpell_01340(id, level, battle);
    case 1341: return new CSpell_01341(id, level, battle);
    case 1350: return new CSpell_01350(id, level, battle);
    case 1351: return new CSpell_01351(id, level, battle);
    case 1360: return new CSpell_01360(id, level, battle);
    case 1361: return new CSpell_01361(id, level, battle);
    case 1362: return new CSpell_01362(id, level, battle);
    case 1370: return new CSpell_01370(id, level, battle);
    case 1371: return new CSpell_01371(id, level, battle);
    case 1372: return new CSpell_01372(id, level, battle);
    case 1373: return new CSpell_01373(id, level, battle);
    case 1380: return new CSpell_01380(id, level, battle);
    case 1381: return new CSpell_01381(id, level, battle);
    case 1390: return new CSpell_01390(id, level, battle);
    case 1391: return new CSpell_01391(id, level, battle);
    case 1392: return new CSpell_01392(id, level, battle);
    // 1393..1419 have no case, so the 1400s start at 1420.
    case 1420: return new CSpell_01420(id, level, battle);
    case 1421: return new CSpell_01421(id, level, battle);
    case 1440: return new CSpell_01440(id, level, battle);
    case 1441: return new CSpell_01441(id, level, battle);
    case 1442: return new CSpell_01442(id, level, battle);
    case 1450: return new CSpell_01450(id, level, battle);
    case 1451: return new CSpell_01451(id, level, battle);
    case 1452: return new CSpell_01452(id, level, battle);
    case 1470: return new CSpell_01470(id, level, battle);
    case 1471: return new CSpell_01471(id, level, battle);
    case 1472: return new CSpell_01472(id, level, battle);
    case 1473: return new CSpell_01473(id, level, battle);
    case 1480: return new CSpell_01480(id, level, battle);
    case 1481: return new CSpell_01481(id, level, battle);
    case 1485: return new CSpell_01485(id, level, battle);
    case 1486: return new CSpell_01486(id, level, battle);
    case 1487: return new CSpell_01487(id, level, battle);
    case 1488: return new CSpell_01488(id, level, battle);
    case 1489: return new CSpell_01489(id, level, battle);
    case 1490: return new CSpell_01490(id, level, battle);
    case 1495: return new CSpell_01495(id, level, battle);
    case 1496: return new CSpell_01496(id, level, battle);
    case 1497: return new CSpell_01497(id, level, battle);
    case 1498: return new CSpell_01498(id, level, battle);
    // CSpell_10000 is one of the classes declared in battle/KeptSkills.h.
    case 10000: return new CSpell_10000(id, level, battle);
    case 10001: return new CSpell_10001(id, level, battle);
    case 10010: return new CSpell_10010(id, level, battle);
    case 10011: return new CSpell_10011(id, level, battle);
    case 10012: return new CSpell_10012(id, level, battle);
    case 10013: return new CSpell_10013(id, level, battle);
    case 10020: return new CSpell_10020(id, level, battle);
    case 10021: return new CSpell_10021(id, level, battle);
    // The common actions jump from 10021 to 10050, so 10022..10049 and 10051..10059 return
    // nullptr.
    case 10050: return new CSpell_10050(id, level, battle);
    case 10060: return new CSpell_10060(id, level, battle);
    case 10070: return new CSpell_10070(id, level, battle);
    case 10071: return new CSpell_10071(id, level, battle);
    // An unlisted id allocates nothing, so the caller must test for nullptr.
    default:
        return nullptr;
    }
}
