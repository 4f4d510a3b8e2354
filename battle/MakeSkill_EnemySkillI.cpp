// Enemy skills 20000..20099, 20115, 20123, 20131..20134 and 20145: one case per skill class.
#include "battle/Factories.h"
#include "skills/20000/EnemySkills20000.h"

// Allocates the skill with new and passes id, level and battle to its constructor unchanged. Only
// 20000..20033, 20063..20085, 20115, 20132 and 20133 build a skill. Every other id returns
// nullptr, including 20034..20062, 20123, 20131, 20134 and 20145.
CSpell* NewEnemySkillI(int id, int level, CBattleManager* battle)
{
    switch (id) {
    // Cases 20000..20033 form one unbroken run.
    case 20000: return new CSpell_20000(id, level, battle);
    case 20001: return new CSpell_20001(id, level, battle);
    case 20002: return new CSpell_20002(id, level, battle);
    case 20003: return new CSpell_20003(id, level, battle);
    case 20004: return new CSpell_20004(id, level, battle);
    case 20005: return new CSpell_20005(id, level, battle);
    case 20006: return new CSpell_20006(id, level, battle);
    case 20007: return new CSpell_20007(id, level, battle);
    case 20008: return new CSpell_20008(id, level, battle);
    case 20009: return new CSpell_20009(id, level, battle);
    case 20010: return new CSpell_20010(id, level, battle);
    case 20011: return new CSpell_20011(id, level, battle);
    case 20012: return new CSpell_20012(id, level, battle);
    case 20013: return new CSpell_20013(id, level, battle);
    case 20014: return new CSpell_20014(id, level, battle);
    case 20015: return new CSpell_20015(id, level, battle);
    case 20016: return new CSpell_20016(id, level, battle);
    case 20017: return new CSpell_20017(id, level, battle);
    case 20018: return new CSpell_20018(id, level, battle);
    case 20019: return new CSpell_20019(id, level, battle);
    case 20020: return new CSpell_20020(id, level, battle);
    case 20021: return new CSpell_20021(id, level, battle);
    case 20022: return new CSpell_20022(id, level, battle);
    case 20023: return new CSpell_20023(id, level, battle);
    case 20024: return new CSpell_20024(id, level, battle);
    case 20025: return new CSpell_20025(id, level, battle);
    case 20026: return new CSpell_20026(id, level, battle);
    case 20027: return new CSpell_20027(id, level, battle);
    case 20028: return new CSpell_20028(id, level, battle);
    case 20029: return new CSpell_20029(id, level, battle);
    case 20030: return new CSpell_20030(id, level, battle);
    case 20031: return new CSpell_20031(id, level, battle);
    case 20032: return new CSpell_20032(id, level, battle);
    case 20033: return new CSpell_20033(id, level, battle);
    // The run picks up at 20063 after a gap of 20034..20062 and continues without a gap through
    // 20085.
    case 20063: return new CSpell_20063(id, level, battle);
    case 20064: return new CSpell_20064(id, level, battle);
    case 20065: return new CSpell_20065(id, level, battle);
    case 20066: return new CSpell_20066(id, level, battle);
    case 20067: return new CSpell_20067(id, level, battle);
    case 20068: return new CSpell_20068(id, level, battle);
    case 20069: return new CSpell_20069(id, level, battle);
    case 20070: return new CSpell_20070(id, level, battle);
    case 20071: return new CSpell_20071(id, level, battle);
    case 20072: return new CSpell_20072(id, level, battle);
    case 20073: return new CSpell_20073(id, level, battle);
    case 20074: return new CSpell_20074(id, level, battle);
    case 20075: return new CSpell_20075(id, level, battle);
    case 20076: return new CSpell_20076(id, level, battle);
    case 20077: return new CSpell_20077(id, level, battle);
    case 20078: return new CSpell_20078(id, level, battle);
    case 20079: return new CSpell_20079(id, level, battle);
    case 20080: return new CSpell_20080(id, level, battle);
    case 20081: return new CSpell_20081(id, level, battle);
    case 20082: return new CSpell_20082(id, level, battle);
    case 20083: return new CSpell_20083(id, level, battle);
    case 20084: return new CSpell_20084(id, level, battle);
    case 20085: return new CSpell_20085(id, level, battle);
    // Only three single ids follow 20085: 20115, 20132 and 20133.
    case 20115: return new CSpell_20115(id, level, battle);
    case 20132: return new CSpell_20132(id, level, battle);
    case 20133: return new CSpell_20133(id, level, battle);
    // Any id not matched above returns nullptr and allocates nothing.
    default:
        return nullptr;
    }
}
