// Shadow forms 2004..2102, corridor enemies 3001..3905 and 4110: one case per enemy class.
#include "battle/Factories.h"
#include "enemies/2000/ShadowForms2000.h"
#include "enemies/2100/AbyssForms2100.h"
#include "enemies/3000/EndlessEnemies3000.h"
#include "enemies/3100/EndlessEnemies3100.h"
#include "enemies/3200/EndlessEnemies3200.h"
#include "enemies/3300/EndlessEnemies3300.h"
#include "enemies/3400/EndlessEnemies3400.h"
#include "enemies/3500/EndlessEnemies3500.h"
#include "enemies/3600/EndlessEnemies3600.h"
#include "enemies/3700/EndlessEnemies3700.h"
#include "enemies/3800/EndlessEnemies3800.h"
#include "enemies/3900/EndlessEnemies3900.h"
#include "enemies/4100/ScaledBosses4100.h"

// Allocates the unit with new and passes battle, slot and tier to its constructor unchanged. Any
// number without a case returns nullptr and allocates nothing.
CUnit* NewShadowOrEndlessEnemy(CBattleManager* battle, int number, int slot, int tier)
{
    switch (number) {
    // Class names below 3000 use four digits, as in CEnemy_2004, while 3001 onward use five, as in
    // CEnemy_03001. A new case must follow the form of its range.
    case 2004: return new CEnemy_2004(battle, slot, tier);
    // Shadow numbers are sparse, so values between the listed ones, such as 2005 or 2050, return
    // nullptr.
    case 2006: return new CEnemy_2006(battle, slot, tier);
    case 2007: return new CEnemy_2007(battle, slot, tier);
    case 2014: return new CEnemy_2014(battle, slot, tier);
    case 2017: return new CEnemy_2017(battle, slot, tier);
    case 2020: return new CEnemy_2020(battle, slot, tier);
    case 2021: return new CEnemy_2021(battle, slot, tier);
    case 2022: return new CEnemy_2022(battle, slot, tier);
    case 2026: return new CEnemy_2026(battle, slot, tier);
    case 2028: return new CEnemy_2028(battle, slot, tier);
    case 2034: return new CEnemy_2034(battle, slot, tier);
    case 2042: return new CEnemy_2042(battle, slot, tier);
    case 2045: return new CEnemy_2045(battle, slot, tier);
    case 2049: return new CEnemy_2049(battle, slot, tier);
    // 2101 and 2102 are the only numbers between 2049 and 3001.
    case 2101: return new CEnemy_2101(battle, slot, tier);
    case 2102: return new CEnemy_2102(battle, slot, tier);
    // From here each hundred block is a gapless run from its first number: 3001..3012, 3101..3112,
    // 3201..3211, 3301..3310, 3401..3410, 3501..3510, 3601..3610, 3701..3708, 3801..3807 and
    // 3901..3905. The runs differ in length, so the last valid number differs per block; 3211 is
    // valid, for instance, but 3212 is not.
    case 3001: return new CEnemy_03001(battle, slot, tier);
    case 3002: return new CEnemy_03002(battle, slot, tier);
    case 3003: return new CEnemy_03003(battle, slot, tier);
    case 3004: return new CEnemy_03004(battle, slot, tier);
    case 3005: return new CEnemy_03005(battle, slot, tier);
    case 3006: return new CEnemy_03006(battle, slot, tier);
    case 3007: return new CEnemy_03007(battle, slot, tier);
    case 3008: return new CEnemy_03008(battle, slot, tier);
    case 3009: return new CEnemy_03009(battle, slot, tier);
    case 3010: return new CEnemy_03010(battle, slot, tier);
    case 3011: return new CEnemy_03011(battle, slot, tier);
    case 3012: return new CEnemy_03012(battle, slot, tier);
    case 3101: return new CEnemy_03101(battle, slot, tier);
    case 3102: return new CEnemy_03102(battle, slot, tier);
    case 3103: return new CEnemy_03103(battle, slot, tier);
    case 3104: return new CEnemy_03104(battle, slot, tier);
    case 3105: return new CEnemy_03105(battle, slot, tier);
    case 3106: return new CEnemy_03106(battle, slot, tier);
    case 3107: return new CEnemy_03107(battle, slot, tier);
    case 3108: return new CEnemy_03108(battle, slot, tier);
    case 3109: return new CEnemy_03109(battle, slot, tier);
    case 3110: return new CEnemy_03110(battle, slot, tier);
    case 3111: return new CEnemy_03111(battle, slot, tier);
    case 3112: return new CEnemy_03112(battle, slot, tier);
    case 3201: return new CEnemy_03201(battle, slot, tier);
    case 3202: return new CEnemy_03202(battle, slot, tier);
    case 3203: return new CEnemy_03203(battle, slot, tier);
    case 3204: return new CEnemy_03204(battle, slot, tier);
    case 3205: return new CEnemy_03205(battle, slot, tier);
    case 3206: return new CEnemy_03206(battle, slot, tier);
    case 3207: return new CEnemy_03207(battle, slot, tier);
    case 3208: return new CEnemy_03208(battle, slot, tier);
    case 3209: return new CEnemy_03209(battle, slot, tier);
    case 3210: return new CEnemy_03210(battle, slot, tier);
    case 3211: return new CEnemy_03211(battle, slot, tier);
    // 3311 and above in this block build nothing, as do 3000, 3100 and the other block starts
    // ending in 00.
    case 3301: return new CEnemy_03301(battle, slot, tier);
    case 3302: return new CEnemy_03302(battle, slot, tier);
    case 3303: return new CEnemy_03303(battle, slot, tier);
    case 3304: return new CEnemy_03304(battle, slot, tier);
    case 3305: return new CEnemy_03305(battle, slot, tier);
    case 3306: return new CEnemy_03306(battle, slot, tier);
    case 3307: return new CEnemy_03307(battle, slot, tier);
    case 3308: return new CEnemy_03308(battle, slot, tier);
    case 3309: return new CEnemy_03309(battle, slot, tier);
    case 3310: return new CEnemy_03310(battle, slot, tier);
    case 3401: return new CEnemy_03401(battle, slot, tier);
    case 3402: return new CEnemy_03402(battle, slot, tier);
    case 3403: return new CEnemy_03403(battle, slot, tier);
    case 3404: return new CEnemy_03404(battle, slot, tier);
    case 3405: return new CEnemy_03405(battle, slot, tier);
    case 3406: return new CEnemy_03406(battle, slot, tier);
    case 3407: return new CEnemy_03407(battle, slot, tier);
    case 3408: return new CEnemy_03408(battle, slot, tier);
    case 3409: return new CEnemy_03409(battle, slot, tier);
    case 3410: return new CEnemy_03410(battle, slot, tier);
    case 3501: return new CEnemy_03501(battle, slot, tier);
    case 3502: return new CEnemy_03502(battle, slot, tier);
    case 3503: return new CEnemy_03503(battle, slot, tier);
    case 3504: return new CEnemy_03504(battle, slot, tier);
    case 3505: return new CEnemy_03505(battle, slot, tier);
    case 3506: return new CEnemy_03506(battle, slot, tier);
    case 3507: return new CEnemy_03507(battle, slot, tier);
    case 3508: return new CEnemy_03508(battle, slot, tier);
    case 3509: return new CEnemy_03509(battle, slot, tier);
    case 3510: return new CEnemy_03510(battle, slot, tier);
    case 3601: return new CEnemy_03601(battle, slot, tier);
    case 3602: return new CEnemy_03602(battle, slot, tier);
    case 3603: return new CEnemy_03603(battle, slot, tier);
    case 3604: return new CEnemy_03604(battle, slot, tier);
    case 3605: return new CEnemy_03605(battle, slot, tier);
    case 3606: return new CEnemy_03606(battle, slot, tier);
    case 3607: return new CEnemy_03607(battle, slot, tier);
    case 3608: return new CEnemy_03608(battle, slot, tier);
    case 3609: return new CEnemy_03609(battle, slot, tier);
    case 3610: return new CEnemy_03610(battle, slot, tier);
    case 3701: return new CEnemy_03701(battle, slot, tier);
    case 3702: return new CEnemy_03702(battle, slot, tier);
    case 3703: return new CEnemy_03703(battle, slot, tier);
    case 3704: return new CEnemy_03704(battle, slot, tier);
    case 3705: return new CEnemy_03705(battle, slot, tier);
    case 3706: return new CEnemy_03706(battle, slot, tier);
    case 3707: return new CEnemy_03707(battle, slot, tier);
    case 3708: return new CEnemy_03708(battle, slot, tier);
    // The 3800 block stops at 3807, one short of 3708 in the block before.
    case 3801: return new CEnemy_03801(battle, slot, tier);
    case 3802: return new CEnemy_03802(battle, slot, tier);
    case 3803: return new CEnemy_03803(battle, slot, tier);
    case 3804: return new CEnemy_03804(battle, slot, tier);
    case 3805: return new CEnemy_03805(battle, slot, tier);
    case 3806: return new CEnemy_03806(battle, slot, tier);
    case 3807: return new CEnemy_03807(battle, slot, tier);
    case 3901: return new CEnemy_03901(battle, slot, tier);
    case 3902: return new CEnemy_03902(battle, slot, tier);
    case 3903: return new CEnemy_03903(battle, slot, tier);
    case 3904: return new CEnemy_03904(battle, slot, tier);
    case 3905: return new CEnemy_03905(battle, slot, tier);
    // 4110 is the only case from the 4100s, so 4100..4109 and every number above 4110 return
    // nullptr.
    case 4110: return new CEnemy_04110(battle, slot, tier);
    // An unknown number allocates nothing.
    default:
        return nullptr;
    }
}
