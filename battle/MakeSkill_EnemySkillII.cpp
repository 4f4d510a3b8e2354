// Enemy skills 20100..20226 not kept with the first block: one case per skill class.
#include "battle/Factories.h"
#include "skills/20100/EnemySkills20100.h"

CSpell* NewEnemySkillII(int id, int level, CBattleManager* battle)
{
    switch (id) {
    case 20100: return new CSpell_20100(id, level, battle);
    case 20101: return new CSpell_20101(id, level, battle);
    case 20102: return new CSpell_20102(id, level, battle);
    case 20103: return new CSpell_20103(id, level, battle);
    case 20104: return new CSpell_20104(id, level, battle);
    case 20105: return new CSpell_20105(id, level, battle);
    case 20106: return new CSpell_20106(id, level, battle);
    case 20107: return new CSpell_20107(id, level, battle);
    case 20108: return new CSpell_20108(id, level, battle);
    case 20109: return new CSpell_20109(id, level, battle);
    case 20110: return new CSpell_20110(id, level, battle);
    case 20111: return new CSpell_20111(id, level, battle);
    case 20112: return new CSpell_20112(id, level, battle);
    case 20113: return new CSpell_20113(id, level, battle);
    case 20116: return new CSpell_20116(id, level, battle);
    case 20117: return new CSpell_20117(id, level, battle);
    case 20118: return new CSpell_20118(id, level, battle);
    case 20119: return new CSpell_20119(id, level, battle);
    case 20121: return new CSpell_20121(id, level, battle);
    case 20122: return new CSpell_20122(id, level, battle);
    case 20124: return new CSpell_20124(id, level, battle);
    case 20125: return new CSpell_20125(id, level, battle);
    case 20136: return new CSpell_20136(id, level, battle);
    case 20155: return new CSpell_20155(id, level, battle);
    case 20156: return new CSpell_20156(id, level, battle);
    case 20158: return new CSpell_20158(id, level, battle);
    case 20160: return new CSpell_20160(id, level, battle);
    case 20161: return new CSpell_20161(id, level, battle);
    case 20162: return new CSpell_20162(id, level, battle);
    case 20163: return new CSpell_20163(id, level, battle);
    case 20164: return new CSpell_20164(id, level, battle);
    case 20165: return new CSpell_20165(id, level, battle);
    case 20166: return new CSpell_20166(id, level, battle);
    case 20168: return new CSpell_20168(id, level, battle);
    case 20169: return new CSpell_20169(id, level, battle);
    case 20171: return new CSpell_20171(id, level, battle);
    case 20174: return new CSpell_20174(id, level, battle);
    case 20175: return new CSpell_20175(id, level, battle);
    case 20176: return new CSpell_20176(id, level, battle);
    case 20177: return new CSpell_20177(id, level, battle);
    case 20179: return new CSpell_20179(id, level, battle);
    case 20180: return new CSpell_20180(id, level, battle);
    case 20181: return new CSpell_20181(id, level, battle);
    case 20182: return new CSpell_20182(id, level, battle);
    case 20183: return new CSpell_20183(id, level, battle);
    case 20184: return new CSpell_20184(id, level, battle);
    case 20185: return new CSpell_20185(id, level, battle);
    case 20186: return new CSpell_20186(id, level, battle);
    case 20188: return new CSpell_20188(id, level, battle);
    case 20189: return new CSpell_20189(id, level, battle);
    case 20190: return new CSpell_20190(id, level, battle);
    case 20191: return new CSpell_20191(id, level, battle);
    case 20192: return new CSpell_20192(id, level, battle);
    case 20193: return new CSpell_20193(id, level, battle);
    case 20194: return new CSpell_20194(id, level, battle);
    case 20195: return new CSpell_20195(id, level, battle);
    case 20196: return new CSpell_20196(id, level, battle);
    case 20197: return new CSpell_20197(id, level, battle);
    case 20198: return new CSpell_20198(id, level, battle);
    case 20199: return new CSpell_20199(id, level, battle);
    case 20200: return new CSpell_20200(id, level, battle);
    case 20202: return new CSpell_20202(id, level, battle);
    case 20203: return new CSpell_20203(id, level, battle);
    case 20204: return new CSpell_20204(id, level, battle);
    case 20205: return new CSpell_20205(id, level, battle);
    case 20206: return new CSpell_20206(id, level, battle);
    case 20207: return new CSpell_20207(id, level, battle);
    case 20209: return new CSpell_20209(id, level, battle);
    case 20211: return new CSpell_20211(id, level, battle);
    case 20212: return new CSpell_20212(id, level, battle);
    case 20213: return new CSpell_20213(id, level, battle);
    case 20214: return new CSpell_20214(id, level, battle);
    case 20215: return new CSpell_20215(id, level, battle);
    case 20216: return new CSpell_20216(id, level, battle);
    case 20217: return new CSpell_20217(id, level, battle);
    case 20218: return new CSpell_20218(id, level, battle);
    case 20220: return new CSpell_20220(id, level, battle);
    case 20221: return new CSpell_20221(id, level, battle);
    case 20222: return new CSpell_20222(id, level, battle);
    case 20223: return new CSpell_20223(id, level, battle);
    case 20224: return new CSpell_20224(id, level, battle);
    case 20225: return new CSpell_20225(id, level, battle);
    case 20226: return new CSpell_20226(id, level, battle);
    default:
        return nullptr;
    }
}
