// The recruited lists of the town's facilities and the item page of the item screens.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

// Draws the handle with its top-left corner at x, y, with transparency on.
void DrawPicture(int x, int y, int handle)
{
    DrawGraph(x, y, handle, 1);
}

// Plates 0..3 map to consecutive picture words starting at PIC_PLATE_FIRST, so plate 2 reads word
// PIC_PLATE_FIRST + 2. Any other plate gives handle 0 and reads no roster word.
int PlatePicture(const CPartyRoster& roster, int plate)
{
    if (plate < 0 || plate > 3) return 0;
    return PartyPicture(roster, PIC_PLATE_FIRST + plate);
}

// Whether a list entry is drawn at full brightness under dimRule. DIM_CANNOT_LEVEL_UP lights it
// once exp reaches what GetExpForNextLevel gives for the record's level and rate. DIM_LEVEL_ONE
// lights it above level 1, and DIM_NO_BONUS_POINTS lights it while raise points remain. Any other
// rule lights every entry.
bool IsLit(const CRosterRecord& record, int dimRule)
{
    switch (dimRule) {
    case DIM_CANNOT_LEVEL_UP: return record.exp >= CPartyRoster::GetExpForNextLevel(record.level, record.expRate);
    case DIM_LEVEL_ONE: return record.level > 1;
    case DIM_NO_BONUS_POINTS: return record.raisePoints > 0;
    default: return true;
    }
}

// True when c occupies any of the kFormationSlots formation slots, compared as given.
bool StandsInFormation(const CPartyRoster& roster, int c)
{
    for (int slot = 0; slot < kFormationSlots; ++slot)
        if (roster.GetFormation(slot) == c) return true;
    return false;
}

// A flag counts as done at a value of 2 or more. With no event manager, every flag reads as not
// done, so headers use totalBefore.
bool FlagDone(const CPartyRoster& roster, int flag)
{
    const CEventManager* events = roster.system->events;
    return events != nullptr && events->eventFlags[flag] >= 2;
}

// The page header of each group of item pages: which pages, the first of them, and the
// total shown before and after the two story flags are done.
struct ItemPageGroup {
    int firstPage;
    int lastPage;
    // Page on which the right arrow is not drawn; it need not be lastPage, as group 0 hides it on
    // page 1 of pages 0..9.
    int noRightArrowPage;
    int totalBefore;        // flag 5000 not done, flag 2014 not done
    int totalAfter2014;     // flag 5000 not done, flag 2014 done
    // flag 5000 done, whatever the state of flag 2014
    int totalAfter5000;
};

// Pages in no group (24, 39 and past 48) get no header. Example: page 12 falls in group 10..23, so
// its header reads page 3 of 5, 6 or 12, depending on the flags.
constexpr ItemPageGroup kItemPageGroups[] = {
    {0, 9, 1, 2, 2, 3},
    {10, 23, 13, 5, 6, 12},
    {25, 38, 28, 4, 4, 5},
    {40, 48, 41, 3, 3, 9},
};

// Linear search; the first group whose inclusive range holds page, or null when none does.
const ItemPageGroup* GroupOfPage(int page)
{
    for (const ItemPageGroup& g : kItemPageGroups)
        if (page >= g.firstPage && page <= g.lastPage) return &g;
    return nullptr;
}

void DrawItemPageHeader(CPartyRoster& roster, const ItemPageGroup& group, int page, int x, int y)
{
    CGameSystem& system = *roster.system;
    // Flag 5000 is checked first, so once it is done, flag 2014 no longer changes the total.
    int total = group.totalBefore;
    if (FlagDone(roster, 5000))
        total = group.totalAfter5000;
    else if (FlagDone(roster, 2014))
        total = group.totalAfter2014;

    // The shown number counts from 1 within the group: page 41 of group 40..48 shows 2.
    system.DrawNumber(page - group.firstPage + 1, x + 570, y - 64, DIGITS_L, 1);
    DrawRotaGraph(x + 605, y - 32, 1.2, 0.0, system.numberS[11], 1, 0);
    // Totals of 10 and up take two cells, tens then units, placed either side of where a single
    // digit would sit.
    if (total >= 10) {
        DrawRotaGraph(x + 611, y - 32, 1.3, 0.0, system.numberS[total / 10 % 10], 1, 0);
        DrawRotaGraph(x + 620, y - 32, 1.3, 0.0, system.numberS[total % 10], 1, 0);
    } else {
        DrawRotaGraph(x + 616, y - 32, 1.3, 0.0, system.numberS[total], 1, 0);
    }
    DrawFormatStringToHandle(x + 622, y - 41, GetColor(255, 255, 255), system.font16, "ページ");

    // The arrows drift outward one pixel for every ten frames of playFrame.
    int f = system.playFrame;
    if (page != group.noRightArrowPage) DrawRotaGraph(x + 710 + f / 10, y + 100, 1.0, 0.0, system.triangle, 1, 0);
    // The left arrow is hidden on the group's first page and is rotated by about pi to point the
    // other way.
    if (page != group.firstPage) DrawRotaGraph(x - 20 - f / 10, y + 100, 1.0, 3.1415922, system.triangle, 1, 0);
}

}  // namespace

// Entry e holds character e + 1 when that character's flag word is exactly 1, and 0 otherwise, up
// to the last recruited entry; entries after it hold -1. Example: flags set for characters 2 and 5
// give 0, 2, 0, 0, 5, -1, and so on, with count 2 and last 4.
void BuildRecruitedList(CPartyRoster& roster)
{
    int count = 0;
    int last = 0;
    // Cleared first so that entries from an earlier build do not survive.
    for (int e = 0; e < kRecruitedListEntries; ++e) roster.words[Word::recruitedList + e] = 0;
    for (int e = 0; e < kRecruitedListEntries; ++e) {
        // Flag words are indexed by character number, one past the entry index, so entry 0 reads
        // the flag of character 1.
        if (roster.words[Word::recruitedFlags + e + 1] != 1) continue;
        roster.words[Word::recruitedList + e] = e + 1;
        count += 1;
        last = e;
    }
    // With nobody recruited, last stays 0, so entry 0 keeps 0 (a grey empty plate) and only
    // entries 1 onward become -1.
    for (int e = last + 1; e < kRecruitedListEntries; ++e) roster.words[Word::recruitedList + e] = -1;
    roster.words[Word::recruitedListCount] = count;
    roster.words[Word::recruitedListLast] = last;
}

int GetRecruitedListEntry(const CPartyRoster& roster, int e)
{
    // Past the 60 entries lies nobody, as after the last recruited character.
    if (e < 0 || e >= kRecruitedListEntries) return -1;
    return roster.words[Word::recruitedList + e];
}

// Rebuilds the list on every call, then draws rows rows of two entries starting at row firstRow.
// View entry e sits in column e % 2, 340 pixels apart, and row e / 2, 60 pixels apart. Example:
// firstRow 2 and rows 3 draw list entries 4..9, entry 9 at x + 340, y + 120.
void DrawRecruitedList(CPartyRoster& roster, int x, int y, int firstRow, int rows, int plate, int kind,
                       int dimRule)
{
    BuildRecruitedList(roster);
    // Last entry first, so that earlier entries lie on top.
    for (int e = 2 * rows - 1; e >= 0; --e) {
        int c = GetRecruitedListEntry(roster, 2 * firstRow + e);
        DrawListEntry(roster, x + 340 * (e % 2), y + 60 * (e / 2), c, plate, kind, dimRule);
    }
}

// -1 draws nothing. Character 0, or a number with no record, draws the plate alone at brightness
// 180. Otherwise the plate is dimmed to 100 when IsLit fails, and the portrait, name and a
// kind-specific second line follow.
void DrawListEntry(CPartyRoster& roster, int x, int y, int c, int plate, int kind, int dimRule)
{
    if (c == -1) return;
    int plateHandle = PlatePicture(roster, plate);
    const CRosterRecord* record = c == 0 ? nullptr : roster.GetRecord(c);
    if (record == nullptr) {
        SetDrawBright(180, 180, 180);
        DrawPicture(x, y, plateHandle);
        SetDrawBright(255, 255, 255);
        return;
    }
    CGameSystem& system = *roster.system;
    if (!IsLit(*record, dimRule)) SetDrawBright(100, 100, 100);
    DrawPicture(x, y, plateHandle);
    SetDrawBright(255, 255, 255);

    int w = 0;
    int h = 0;
    // The size is read so that the portrait's right and bottom edges meet x + 320 and y + 54
    // whatever its dimensions.
    GetGraphSize(record->portraitS, &w, &h);
    DrawPicture(x + 320 - w, y + 54 - h, record->portraitS);
    DrawFormatStringToHandle(x + 10, y + 12, GetColor(255, 255, 255), system.font16, "%s", record->fullName);

    // Epithet entries show their label where the level would be, so the Lv picture and number are
    // left out.
    if (kind != LIST_EPITHET) {
        DrawPicture(x + 160, y + 32, PartyPicture(roster, PIC_MINI_LV));
        system.DrawNumber(record->level, x + 179, y + 26, DIGITS_M, 0);
    }
    switch (kind) {
    case LIST_EXPERIENCE:
        DrawPicture(x + 16, y + 32, PartyPicture(roster, PIC_MINI_EXP));
        system.DrawNumber(record->exp, x + 58, y + 36, DIGITS_S, 0);
        break;
    case LIST_BONUS_POINTS:
        DrawPicture(x + 16, y + 32, PartyPicture(roster, PIC_MINI_BONUS));
        // A negative value is drawn as a minus sign followed by its magnitude, widened to 64 bits
        // before negating.
        if (record->raisePoints < 0) {
            DrawFormatStringToHandle(x + 78, y + 36, GetColor(255, 255, 255), system.font16, "-");
            system.DrawNumber(-static_cast<int64_t>(record->raisePoints), x + 86, y + 36, DIGITS_S, 0);
        } else {
            system.DrawNumber(record->raisePoints, x + 78, y + 36, DIGITS_S, 0);
        }
        break;
    case LIST_EPITHET:
        // The label table is looked up by the character number c.
        DrawFormatStringToHandle(x + 16, y + 36, GetColor(255, 175, 0), system.font16, "%s", roster.GetLabel(c));
        break;
    case LIST_SUBCLASS:
        // Subclass 0 means none learned; otherwise the subclass number indexes the same label
        // table as the epithets.
        if (record->subclass == 0)
            DrawFormatStringToHandle(x + 16, y + 36, GetColor(100, 100, 100), system.font16, "サブクラス未修得");
        else
            DrawFormatStringToHandle(x + 16, y + 36, GetColor(250, 120, 200), system.font16, "%s",
                                     roster.GetLabel(record->subclass));
        break;
    default: break;
    }
}

// Same order as DrawRecruitedList with half-height entries: columns 384 pixels apart and rows 33
// apart. A mark of 1 overlays the joined picture on entries that stand in the formation.
void DrawRecruitedHalfList(CPartyRoster& roster, int x, int y, int firstRow, int rows, int mark)
{
    BuildRecruitedList(roster);
    for (int e = 2 * rows - 1; e >= 0; --e) {
        int c = GetRecruitedListEntry(roster, 2 * firstRow + e);
        DrawListEntryHalf(roster, x + 384 * (e % 2), y + 33 * (e / 2), c, mark);
    }
}

// Handles -1, 0 and missing records like DrawListEntry but with the half base. The level's right
// edge sits at x + 340, and the Lv picture moves 16 pixels left per digit, so level 42 puts it at
// x + 308.
void DrawListEntryHalf(CPartyRoster& roster, int x, int y, int c, int mark)
{
    if (c == -1) return;
    int base = PartyPicture(roster, PIC_HALF_BASE);
    const CRosterRecord* record = c == 0 ? nullptr : roster.GetRecord(c);
    if (record == nullptr) {
        SetDrawBright(180, 180, 180);
        DrawPicture(x, y, base);
        SetDrawBright(255, 255, 255);
        return;
    }
    CGameSystem& system = *roster.system;
    DrawPicture(x, y, base);
    DrawPicture(x, y, record->portraitSS);
    DrawFormatStringToHandle(x + 100, y + 12, GetColor(255, 255, 255), system.font16, "%s", record->fullName);
    system.DrawNumber(record->level, x + 340, y + 2, DIGITS_M, 1);
    DrawPicture(x + 340 - 16 * system.CountDigits(record->level), y + 8, PartyPicture(roster, PIC_MINI_LV));
    // Drawn last so that the overlay covers the base, portrait and text.
    if (mark == 1 && StandsInFormation(roster, c)) DrawPicture(x, y, PartyPicture(roster, PIC_HALF_BASE_JOINED));
}

// Draws twenty item rows, ids page * 20 + 1 through page * 20 + 20: odd i on the left, even i 344
// pixels right, each pair 21 pixels lower. Example: page 2, i = 7 is id 47 in the left column at y
// + 63.
void DrawItemPage(CPartyRoster& roster, int page, int x, int y)
{
    CGameSystem& system = *roster.system;
    const CTown* town = roster.town;
    // The level-up house's special items (its states 40 and on) show their page on the second bar.
    int bar = (town != nullptr && town->LevelUpState >= 40) ? system.choiceBarL[1] : system.choiceBarL[0];
    for (int i = 1; i <= 20; ++i) {
        int cx = i % 2 == 0 ? 344 : 0;
        int ry = y + 21 * ((i - 1) / 2);
        DrawPicture(x + cx, ry, bar);
        int id = page * 20 + i;
        // An item not yet obtained shows only a grey placeholder, with no name or count.
        if (!ItemStock::IsObtained(id)) {
            DrawFormatStringToHandle(x + cx + 8, ry + 2, GetColor(100, 100, 100), system.font16, "？？？？？？？？");
            continue;
        }
        int count = ItemStock::GetCount(id);
        const char* name = roster.items->GetName(id);
        int upgrade = CItemDatabase::GetUpgradeLevel(id);
        // With none in stock the name is dimmed to 175. The count beside it is tinted when above 0
        // and dimmed the same way otherwise.
        if (count == 0) SetDrawBright(175, 175, 175);
        if (upgrade == 0)
            DrawFormatStringToHandle(x + cx + 8, ry + 2, GetColor(255, 255, 255), system.font16, "%s", name);
        else
            DrawFormatStringToHandle(x + cx + 8, ry + 2, GetColor(255, 255, 255), system.font16, "%s+%d", name,
                                     upgrade);
        if (count > 0)
            SetDrawBright(128, 255, 225);
        else
            SetDrawBright(175, 175, 175);
        DrawFormatStringToHandle(x + cx + 300, ry + 2, GetColor(255, 255, 255), system.font16, "×%d", count);
        // Reset so that the next row and later draws start at full brightness.
        SetDrawBright(255, 255, 255);
    }

    // Only pages inside a group get the page header and arrows.
    const ItemPageGroup* group = GroupOfPage(page);
    if (group != nullptr) DrawItemPageHeader(roster, *group, page, x, y);
}
