// Enemy skills 20100..20226 not kept with the first block: one case per skill class.
#include "battle/Factories.h"
#include "skills/20100/EnemySkills20100.h"

// Builds the skill object for one id with new and hands it back. CreateSkill keeps the result as
// currentSkill and frees it through DeleteSpell on its next call. The id goes on to the
// constructor unchanged, so each object holds the number it was picked by. level and battle are
// forwarded without any check.
CSpell* NewEnemySkillII(int id, int level, CBattleManager* battle)
{
    // Case order does not affect matching. Ids placed out of numeric order, such as 20136 ahead of
    // 20120, behave the same as sorted ones. Listing an id twice would not compile.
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
    // 20114 and 20115 have no case and reach the default, as do the other unlisted numbers in the
    // range.
    case 20116: return new CSpell_20116(id, level, battle);
    case 20117: return new CSpell_20117(id, level, battle);
    case 20118: return new CSpell_20118(id, level, battle);
    case 20119: return new CSpell_20119(id, level, battle);
    case 20121: return new CSpell_20121(id, level, battle);
    case 20122: return new CSpell_20122(id, level, battle);
    case 20124: return new CSpell_20124(id, level, battle);
    case 20125: return new CSpell_20125(id, level, battle);
    case 20136: return new CSpell_20136(id, level, battle);
    case 20120: return new CSpell_20120(id, level, battle);
    case 20126: return new CSpell_20126(id, level, battle);
    case 20128: return new CSpell_20128(id, level, battle);
    case 20129: return new CSpell_20129(id, level, battle);
    case 20130: return new CSpell_20130(id, level, battle);
    case 20135: return new CSpell_20135(id, level, battle);
    case 20138: return new CSpell_20138(id, level, battle);
    case 20140: return new CSpell_20140(id, level, battle);
    case 20142: return new CSpell_20142(id, level, battle);
    case 20144: return new CSpell_20144(id, level, battle);
    case 20147: return new CSpell_20147(id, level, battle);
    case 20154: return new CSpell_20154(id, level, battle);
    case 20157: return new CSpell_20157(id, level, battle);
    case 20159: return new CSpell_20159(id, level, battle);
    case 20167: return new CSpell_20167(id, level, battle);
    case 20172: return new CSpell_20172(id, level, battle);
    case 20173: return new CSpell_20173(id, level, battle);
    case 20187: return new CSpell_20187(id, level, battle);
    case 20208: return new CSpell_20208(id, level, battle);
    // This second run, 20127 through 20153, fills ids lying between those already listed above.
    case 20127: return new CSpell_20127(id, level, battle);
    case 20137: return new CSpell_20137(id, level, battle);
    case 20139: return new CSpell_20139(id, level, battle);
    case 20141: return new CSpell_20141(id, level, battle);
    case 20143: return new CSpell_20143(id, level, battle);
    case 20146: return new CSpell_20146(id, level, battle);
    case 20148: return new CSpell_20148(id, level, battle);
    case 20149: return new CSpell_20149(id, level, battle);
    case 20150: return new CSpell_20150(id, level, battle);
    case 20151: return new CSpell_20151(id, level, battle);
    case 20152: return new CSpell_20152(id, level, battle);
    case 20153: return new CSpell_20153(id, level, battle);
    // Null is what CreateSkill reads as not found. This is the last factory it asks, so an id that
    // nothing earlier built leaves currentSkill null.
    default:
        return nullptr;
    }
}
