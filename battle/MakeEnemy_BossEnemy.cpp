// Bosses 8001..9413: one case per enemy class.
#include "battle/Factories.h"
#include "enemies/8000/Bosses8000.h"
#include "enemies/9000/Bosses9000.h"
#include "enemies/9100/Bosses9100.h"
#include "enemies/9200/Bosses9200.h"
#include "enemies/9300/Bosses9300.h"
#include "enemies/9400/Bosses9400.h"

// Allocates the boss with new and hands the pointer back, passing battle, slot and tier to its
// constructor unchanged. A number with no case, such as 8003 or 9092, returns nullptr and
// allocates nothing, so the result must be tested before use.
CUnit* NewBossEnemy(CBattleManager* battle, int number, int slot, int tier)
{
    switch (number) {
    // Each class name is the number padded to five digits, so 8001 builds CEnemy_08001. A new boss
    // needs a case here plus its class in one of the included headers.
    case 8001: return new CEnemy_08001(battle, slot, tier);
    case 8002: return new CEnemy_08002(battle, slot, tier);
    case 8040: return new CEnemy_08040(battle, slot, tier);
    case 8060: return new CEnemy_08060(battle, slot, tier);
    case 8061: return new CEnemy_08061(battle, slot, tier);
    case 8070: return new CEnemy_08070(battle, slot, tier);
    case 8090: return new CEnemy_08090(battle, slot, tier);
    case 8100: return new CEnemy_08100(battle, slot, tier);
    case 8101: return new CEnemy_08101(battle, slot, tier);
    case 8150: return new CEnemy_08150(battle, slot, tier);
    case 8160: return new CEnemy_08160(battle, slot, tier);
    case 8170: return new CEnemy_08170(battle, slot, tier);
    // Only 9001..9004 form a run at the start of the 9000s; 9005..9029 and 9033..9036 reach
    // default.
    case 9001: return new CEnemy_09001(battle, slot, tier);
    case 9002: return new CEnemy_09002(battle, slot, tier);
    case 9003: return new CEnemy_09003(battle, slot, tier);
    case 9004: return new CEnemy_09004(battle, slot, tier);
    case 9030: return new CEnemy_09030(battle, slot, tier);
    case 9031: return new CEnemy_09031(battle, slot, tier);
    case 9032: return new CEnemy_09032(battle, slot, tier);
    case 9037: return new CEnemy_09037(battle, slot, tier);
    case 9040: return new CEnemy_09040(battle, slot, tier);
    case 9041: return new CEnemy_09041(battle, slot, tier);
    case 9042: return new CEnemy_09042(battle, slot, tier);
    case 9050: return new CEnemy_09050(battle, slot, tier);
    case 9051: return new CEnemy_09051(battle, slot, tier);
    case 9060: return new CEnemy_09060(battle, slot, tier);
    case 9061: return new CEnemy_09061(battle, slot, tier);
    case 9070: return new CEnemy_09070(battle, slot, tier);
    case 9071: return new CEnemy_09071(battle, slot, tier);
    case 9072: return new CEnemy_09072(battle, slot, tier);
    case 9073: return new CEnemy_09073(battle, slot, tier);
    case 9074: return new CEnemy_09074(battle, slot, tier);
    case 9075: return new CEnemy_09075(battle, slot, tier);
    case 9076: return new CEnemy_09076(battle, slot, tier);
    case 9077: return new CEnemy_09077(battle, slot, tier);
    case 9078: return new CEnemy_09078(battle, slot, tier);
    case 9079: return new CEnemy_09079(battle, slot, tier);
    case 9080: return new CEnemy_09080(battle, slot, tier);
    case 9081: return new CEnemy_09081(battle, slot, tier);
    case 9090: return new CEnemy_09090(battle, slot, tier);
    case 9091: return new CEnemy_09091(battle, slot, tier);
    case 9094: return new CEnemy_09094(battle, slot, tier);
    // Only 9100 and 9101 exist below 9120, so 9102..9119 return nullptr.
    case 9100: return new CEnemy_09100(battle, slot, tier);
    case 9101: return new CEnemy_09101(battle, slot, tier);
    case 9120: return new CEnemy_09120(battle, slot, tier);
    case 9121: return new CEnemy_09121(battle, slot, tier);
    case 9122: return new CEnemy_09122(battle, slot, tier);
    case 9123: return new CEnemy_09123(battle, slot, tier);
    case 9124: return new CEnemy_09124(battle, slot, tier);
    case 9130: return new CEnemy_09130(battle, slot, tier);
    case 9140: return new CEnemy_09140(battle, slot, tier);
    case 9141: return new CEnemy_09141(battle, slot, tier);
    case 9150: return new CEnemy_09150(battle, slot, tier);
    case 9151: return new CEnemy_09151(battle, slot, tier);
    case 9160: return new CEnemy_09160(battle, slot, tier);
    case 9180: return new CEnemy_09180(battle, slot, tier);
    case 9181: return new CEnemy_09181(battle, slot, tier);
    case 9182: return new CEnemy_09182(battle, slot, tier);
    // Only 9200..9202 exist in the 9200s, and nothing runs from 9203 up to 9300.
    case 9200: return new CEnemy_09200(battle, slot, tier);
    case 9201: return new CEnemy_09201(battle, slot, tier);
    case 9202: return new CEnemy_09202(battle, slot, tier);
    // rematch bosses
    case 9301: return new CEnemy_09301(battle, slot, tier);
    // The 9301 case above begins an unbroken run through 9314.
    case 9302: return new CEnemy_09302(battle, slot, tier);
    case 9303: return new CEnemy_09303(battle, slot, tier);
    case 9304: return new CEnemy_09304(battle, slot, tier);
    case 9305: return new CEnemy_09305(battle, slot, tier);
    case 9306: return new CEnemy_09306(battle, slot, tier);
    case 9307: return new CEnemy_09307(battle, slot, tier);
    case 9308: return new CEnemy_09308(battle, slot, tier);
    case 9309: return new CEnemy_09309(battle, slot, tier);
    case 9310: return new CEnemy_09310(battle, slot, tier);
    case 9311: return new CEnemy_09311(battle, slot, tier);
    case 9312: return new CEnemy_09312(battle, slot, tier);
    case 9313: return new CEnemy_09313(battle, slot, tier);
    case 9314: return new CEnemy_09314(battle, slot, tier);
    // optional bosses
    case 9341: return new CEnemy_09341(battle, slot, tier);
    // These are two runs, 9341..9343 and 9351..9362, and 9344..9350 build nothing.
    case 9342: return new CEnemy_09342(battle, slot, tier);
    case 9343: return new CEnemy_09343(battle, slot, tier);
    case 9351: return new CEnemy_09351(battle, slot, tier);
    case 9352: return new CEnemy_09352(battle, slot, tier);
    case 9353: return new CEnemy_09353(battle, slot, tier);
    case 9354: return new CEnemy_09354(battle, slot, tier);
    case 9355: return new CEnemy_09355(battle, slot, tier);
    case 9356: return new CEnemy_09356(battle, slot, tier);
    case 9357: return new CEnemy_09357(battle, slot, tier);
    case 9358: return new CEnemy_09358(battle, slot, tier);
    case 9359: return new CEnemy_09359(battle, slot, tier);
    case 9360: return new CEnemy_09360(battle, slot, tier);
    case 9361: return new CEnemy_09361(battle, slot, tier);
    case 9362: return new CEnemy_09362(battle, slot, tier);
    // deep-floor bosses
    case 9400: return new CEnemy_09400(battle, slot, tier);
    case 9401: return new CEnemy_09401(battle, slot, tier);
    case 9402: return new CEnemy_09402(battle, slot, tier);
    case 9403: return new CEnemy_09403(battle, slot, tier);
    // 9404..9409 have no case, so this run starts after a gap.
    case 9410: return new CEnemy_09410(battle, slot, tier);
    case 9411: return new CEnemy_09411(battle, slot, tier);
    case 9412: return new CEnemy_09412(battle, slot, tier);
    case 9413: return new CEnemy_09413(battle, slot, tier);
    default:
        return nullptr;
    }
}
