// Party spells 500..598 and the enemy-use 20219: one case per skill class.
#include "battle/Factories.h"
#include "skills/0500/PartySpells0500.h"

// Allocates the party skill object for one id and returns it, or returns null when the id has no
// case. The caller takes ownership: CreateSkill stores the result in currentSkill and deletes it
// on its next call. id, level and battle reach the constructor exactly as given.
CSpell* NewPartySpellI(int id, int level, CBattleManager* battle)
{
    // Within each run of ten, several numbers have no case, for example 504, 509 and 512 to 514.
    // Those ids, and every other unlisted one, fall to the default.
    switch (id) {
    // Class names pad the id to five digits, so id 500 maps to CSpell_00500, and a new case
    // follows the same pattern.
    case 500: return new CSpell_00500(id, level, battle);
    case 501: return new CSpell_00501(id, level, battle);
    case 502: return new CSpell_00502(id, level, battle);
    case 503: return new CSpell_00503(id, level, battle);
    case 505: return new CSpell_00505(id, level, battle);
    case 506: return new CSpell_00506(id, level, battle);
    case 507: return new CSpell_00507(id, level, battle);
    case 508: return new CSpell_00508(id, level, battle);
    case 510: return new CSpell_00510(id, level, battle);
    case 511: return new CSpell_00511(id, level, battle);
    case 515: return new CSpell_00515(id, level, battle);
    case 516: return new CSpell_00516(id, level, battle);
    case 517: return new CSpell_00517(id, level, battle);
    case 518: return new CSpell_00518(id, level, battle);
    case 520: return new CSpell_00520(id, level, battle);
    case 521: return new CSpell_00521(id, level, battle);
    case 525: return new CSpell_00525(id, level, battle);
    case 526: return new CSpell_00526(id, level, battle);
    case 527: return new CSpell_00527(id, level, battle);
    case 528: return new CSpell_00528(id, level, battle);
    case 530: return new CSpell_00530(id, level, battle);
    case 531: return new CSpell_00531(id, level, battle);
    case 532: return new CSpell_00532(id, level, battle);
    case 535: return new CSpell_00535(id, level, battle);
    case 536: return new CSpell_00536(id, level, battle);
    case 537: return new CSpell_00537(id, level, battle);
    case 540: return new CSpell_00540(id, level, battle);
    case 541: return new CSpell_00541(id, level, battle);
    case 542: return new CSpell_00542(id, level, battle);
    case 543: return new CSpell_00543(id, level, battle);
    case 545: return new CSpell_00545(id, level, battle);
    case 546: return new CSpell_00546(id, level, battle);
    case 547: return new CSpell_00547(id, level, battle);
    case 548: return new CSpell_00548(id, level, battle);
    case 550: return new CSpell_00550(id, level, battle);
    case 551: return new CSpell_00551(id, level, battle);
    case 552: return new CSpell_00552(id, level, battle);
    case 553: return new CSpell_00553(id, level, battle);
    case 555: return new CSpell_00555(id, level, battle);
    case 556: return new CSpell_00556(id, level, battle);
    case 557: return new CSpell_00557(id, level, battle);
    case 560: return new CSpell_00560(id, level, battle);
    case 561: return new CSpell_00561(id, level, battle);
    case 562: return new CSpell_00562(id, level, battle);
    // A new id added here takes effect only if neither the test maker nor
    // NewCommonActionOrSubSpell already builds it, since CreateSkill asks both of those first.
    case 563: return new CSpell_00563(id, level, battle);
    case 565: return new CSpell_00565(id, level, battle);
    case 566: return new CSpell_00566(id, level, battle);
    case 567: return new CSpell_00567(id, level, battle);
    case 568: return new CSpell_00568(id, level, battle);
    case 570: return new CSpell_00570(id, level, battle);
    case 571: return new CSpell_00571(id, level, battle);
    case 572: return new CSpell_00572(id, level, battle);
    case 575: return new CSpell_00575(id, level, battle);
    case 576: return new CSpell_00576(id, level, battle);
    case 577: return new CSpell_00577(id, level, battle);
    case 578: return new CSpell_00578(id, level, battle);
    case 580: return new CSpell_00580(id, level, battle);
    case 581: return new CSpell_00581(id, level, battle);
    case 582: return new CSpell_00582(id, level, battle);
    case 585: return new CSpell_00585(id, level, battle);
    case 586: return new CSpell_00586(id, level, battle);
    case 587: return new CSpell_00587(id, level, battle);
    case 588: return new CSpell_00588(id, level, battle);
    case 590: return new CSpell_00590(id, level, battle);
    case 591: return new CSpell_00591(id, level, battle);
    case 592: return new CSpell_00592(id, level, battle);
    case 593: return new CSpell_00593(id, level, battle);
    case 595: return new CSpell_00595(id, level, battle);
    case 596: return new CSpell_00596(id, level, battle);
    case 597: return new CSpell_00597(id, level, battle);
    case 598: return new CSpell_00598(id, level, battle);
    // 20219 lies outside the 500..598 run. CreateSkill asks this factory before either enemy
    // factory, so this entry decides the object built for 20219 whatever those factories hold.
    case 20219: return new CSpell_20219(id, level, battle);
    // Returning null rather than failing lets CreateSkill go on to NewPartySpellII and the later
    // factories with the same id.
    default:
        return nullptr;
    }
}
