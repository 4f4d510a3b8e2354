// Party spells 700..773 and 800..802: one case per skill class.
#include "battle/Factories.h"
#include "skills/0700/PartySpells0700.h"
#include "skills/0800/PartySpells0800.h"

// Creates the skill object for the ids 700..773 and 800..802 that have a case, and returns null
// for the rest. It is the third party factory CreateSkill asks, and the caller owns the result.
CSpell* NewPartySpellIII(int id, int level, CBattleManager* battle)
{
    // The cases span two id blocks, so both headers are included. A case whose class neither
    // header declares fails to compile instead of returning null.
    switch (id) {
    // id, level and battle go to each constructor as received, so the object holds the number it
    // was built for.
    case 700: return new CSpell_00700(id, level, battle);
    case 701: return new CSpell_00701(id, level, battle);
    case 702: return new CSpell_00702(id, level, battle);
    case 705: return new CSpell_00705(id, level, battle);
    case 706: return new CSpell_00706(id, level, battle);
    case 707: return new CSpell_00707(id, level, battle);
    case 708: return new CSpell_00708(id, level, battle);
    case 710: return new CSpell_00710(id, level, battle);
    case 711: return new CSpell_00711(id, level, battle);
    case 712: return new CSpell_00712(id, level, battle);
    case 713: return new CSpell_00713(id, level, battle);
    case 715: return new CSpell_00715(id, level, battle);
    case 716: return new CSpell_00716(id, level, battle);
    case 717: return new CSpell_00717(id, level, battle);
    case 718: return new CSpell_00718(id, level, battle);
    // 715 through 727 have a case for every number, while elsewhere the block has gaps such as
    // 703, 704 and 709.
    case 719: return new CSpell_00719(id, level, battle);
    case 720: return new CSpell_00720(id, level, battle);
    case 721: return new CSpell_00721(id, level, battle);
    case 722: return new CSpell_00722(id, level, battle);
    case 723: return new CSpell_00723(id, level, battle);
    case 724: return new CSpell_00724(id, level, battle);
    case 725: return new CSpell_00725(id, level, battle);
    case 726: return new CSpell_00726(id, level, battle);
    case 727: return new CSpell_00727(id, level, battle);
    // 728 and 729 have no case, and neither do 732 to 734.
    case 730: return new CSpell_00730(id, level, battle);
    case 731: return new CSpell_00731(id, level, battle);
    case 735: return new CSpell_00735(id, level, battle);
    case 736: return new CSpell_00736(id, level, battle);
    case 737: return new CSpell_00737(id, level, battle);
    case 738: return new CSpell_00738(id, level, battle);
    case 740: return new CSpell_00740(id, level, battle);
    case 741: return new CSpell_00741(id, level, battle);
    case 742: return new CSpell_00742(id, level, battle);
    case 743: return new CSpell_00743(id, level, battle);
    case 745: return new CSpell_00745(id, level, battle);
    case 746: return new CSpell_00746(id, level, battle);
    case 747: return new CSpell_00747(id, level, battle);
    case 748: return new CSpell_00748(id, level, battle);
    case 750: return new CSpell_00750(id, level, battle);
    case 751: return new CSpell_00751(id, level, battle);
    case 752: return new CSpell_00752(id, level, battle);
    case 753: return new CSpell_00753(id, level, battle);
    case 755: return new CSpell_00755(id, level, battle);
    case 756: return new CSpell_00756(id, level, battle);
    case 757: return new CSpell_00757(id, level, battle);
    case 760: return new CSpell_00760(id, level, battle);
    case 761: return new CSpell_00761(id, level, battle);
    case 762: return new CSpell_00762(id, level, battle);
    case 765: return new CSpell_00765(id, level, battle);
    case 766: return new CSpell_00766(id, level, battle);
    case 767: return new CSpell_00767(id, level, battle);
    case 768: return new CSpell_00768(id, level, battle);
    case 770: return new CSpell_00770(id, level, battle);
    case 771: return new CSpell_00771(id, level, battle);
    case 772: return new CSpell_00772(id, level, battle);
    case 773: return new CSpell_00773(id, level, battle);
    // 800..802 follow straight after 773. 774 to 799 have no case and return null from here.
    case 800: return new CSpell_00800(id, level, battle);
    case 801: return new CSpell_00801(id, level, battle);
    case 802: return new CSpell_00802(id, level, battle);
    // Null sends CreateSkill on to NewEnemySkillI and then NewEnemySkillII with the same id.
    default:
        return nullptr;
    }
}
