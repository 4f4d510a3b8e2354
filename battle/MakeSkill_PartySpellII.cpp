// Party spells 600..698: one case per skill class.
#include "battle/Factories.h"
#include "skills/0600/PartySpells0600.h"

// Returns a newly allocated party skill for the ids in the 600s that have a case, otherwise null.
// CreateSkill asks it only after NewPartySpellI returned null, and then owns the result as
// currentSkill.
CSpell* NewPartySpellII(int id, int level, CBattleManager* battle)
{
    // Several numbers have no case and go to the default, for example 603, 604, 608, 609, 614,
    // 618, 619 and 621 to 624.
    switch (id) {
    // The id is forwarded as the first constructor argument, so the object carries the number it
    // was chosen by. level and battle pass through unchecked.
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
    case 625: return new CSpell_00625(id, level, battle);
    case 626: return new CSpell_00626(id, level, battle);
    case 627: return new CSpell_00627(id, level, battle);
    case 630: return new CSpell_00630(id, level, battle);
    case 631: return new CSpell_00631(id, level, battle);
    case 632: return new CSpell_00632(id, level, battle);
    case 633: return new CSpell_00633(id, level, battle);
    case 635: return new CSpell_00635(id, level, battle);
    case 636: return new CSpell_00636(id, level, battle);
    case 637: return new CSpell_00637(id, level, battle);
    case 638: return new CSpell_00638(id, level, battle);
    // From 640 to 676 the cases run with only 649, 659 and 664 missing. 677 to 679 are absent
    // before 680.
    case 640: return new CSpell_00640(id, level, battle);
    case 641: return new CSpell_00641(id, level, battle);
    case 642: return new CSpell_00642(id, level, battle);
    case 643: return new CSpell_00643(id, level, battle);
    case 644: return new CSpell_00644(id, level, battle);
    case 645: return new CSpell_00645(id, level, battle);
    case 646: return new CSpell_00646(id, level, battle);
    case 647: return new CSpell_00647(id, level, battle);
    case 648: return new CSpell_00648(id, level, battle);
    case 650: return new CSpell_00650(id, level, battle);
    case 651: return new CSpell_00651(id, level, battle);
    case 652: return new CSpell_00652(id, level, battle);
    case 653: return new CSpell_00653(id, level, battle);
    case 654: return new CSpell_00654(id, level, battle);
    case 655: return new CSpell_00655(id, level, battle);
    case 656: return new CSpell_00656(id, level, battle);
    case 657: return new CSpell_00657(id, level, battle);
    case 658: return new CSpell_00658(id, level, battle);
    case 660: return new CSpell_00660(id, level, battle);
    case 661: return new CSpell_00661(id, level, battle);
    case 662: return new CSpell_00662(id, level, battle);
    case 663: return new CSpell_00663(id, level, battle);
    case 665: return new CSpell_00665(id, level, battle);
    case 666: return new CSpell_00666(id, level, battle);
    case 667: return new CSpell_00667(id, level, battle);
    case 668: return new CSpell_00668(id, level, battle);
    case 669: return new CSpell_00669(id, level, battle);
    case 670: return new CSpell_00670(id, level, battle);
    case 671: return new CSpell_00671(id, level, battle);
    case 672: return new CSpell_00672(id, level, battle);
    case 673: return new CSpell_00673(id, level, battle);
    case 674: return new CSpell_00674(id, level, battle);
    case 675: return new CSpell_00675(id, level, battle);
    case 676: return new CSpell_00676(id, level, battle);
    case 680: return new CSpell_00680(id, level, battle);
    case 681: return new CSpell_00681(id, level, battle);
    case 682: return new CSpell_00682(id, level, battle);
    case 683: return new CSpell_00683(id, level, battle);
    case 684: return new CSpell_00684(id, level, battle);
    case 685: return new CSpell_00685(id, level, battle);
    case 686: return new CSpell_00686(id, level, battle);
    case 687: return new CSpell_00687(id, level, battle);
    // The cases here are in ascending order, but the switch does not rely on that. An id entered
    // twice would be rejected by the compiler.
    case 688: return new CSpell_00688(id, level, battle);
    case 690: return new CSpell_00690(id, level, battle);
    case 691: return new CSpell_00691(id, level, battle);
    case 692: return new CSpell_00692(id, level, battle);
    case 693: return new CSpell_00693(id, level, battle);
    case 695: return new CSpell_00695(id, level, battle);
    case 696: return new CSpell_00696(id, level, battle);
    case 697: return new CSpell_00697(id, level, battle);
    // 698 is the last id here. 699, and anything above 698, goes to the default; the 700s are
    // handled by NewPartySpellIII.
    case 698: return new CSpell_00698(id, level, battle);
    // Null tells CreateSkill this factory has no class for the id. It then tries NewPartySpellIII
    // and the two enemy factories, in that order.
    default:
        return nullptr;
    }
}
