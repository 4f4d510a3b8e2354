// The special items of the level-up house: an item chosen on a page of twenty, then a
// formation member; the item's rule either takes one item and changes the member's record at
// once, or names why the member cannot take it.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"
#include "town/LevelUpHouse.h"

namespace levelup {

namespace {

// Turns a count of degrees into the radians that the rotated draws take.
constexpr double kDegree = 0.01745329;
// The cursor runs from 1 to 20, so page 0 shows ids 801..820 and page 1 shows ids 821..840.
constexpr int kFirstItem = 800;
constexpr int kItemsPerPage = 20;
// Pages 2..8 open once this story flag is done.
constexpr int kAllPagesFlag = 5000;
constexpr int kCharacterThree = 3;  // reaches the third tier of a boost skill from the first

// The kinds of special item, each a series of consecutive ids.
enum ItemKind : int {
    ITEM_SKILL_POINT,   // 808
    ITEM_STAT_FIRST,    // 809..816: the first ten uses of a stat
    ITEM_STAT_SECOND,   // 867..874: uses eleven to twenty
    ITEM_BOOST_BOOK,    // 827..838: learn boost skill j
    ITEM_BOOST_TIER2,   // 879..886
    ITEM_BOOST_TIER3,   // 887..894
    ITEM_NONE,
};

// An inclusive id range. KindOf walks kSeries in order and the first range that holds the id wins.
struct ItemSeries {
    int first;
    int last;
    ItemKind kind;
};

constexpr ItemSeries kSeries[] = {
    {808, 808, ITEM_SKILL_POINT}, {809, 816, ITEM_STAT_FIRST},  {867, 874, ITEM_STAT_SECOND},
    {827, 838, ITEM_BOOST_BOOK},  {879, 886, ITEM_BOOST_TIER2}, {887, 894, ITEM_BOOST_TIER3},
};

// skillPointItems counts each member's uses of item 808, and IsSpecialItemRefused refuses the item
// once it reaches 200.
constexpr int kSkillPointItemCap = 200;
// bonusPoints[j] counts uses of stat item j across both series: 809+j is taken while it is below
// 10, and 867+j only while it is from 10 to 19.
constexpr int kFirstStatSeriesCap = 10;
constexpr int kSecondStatSeriesCap = 20;
constexpr int kUpgradeSlotLevel = 5;  // the slot level a boost skill needs before an upgrade

// Why a member cannot take an item; the first line, the second (nullptr for none).
struct Refusal {
    // An inclusive id range. The draw loop stops at the first range that holds the id, so 808 and
    // 809..816 share one message, and 879..894 covers both upgrade tiers.
    int first;
    int last;
    const char* line1;
    const char* line2;
};

// Chosen in this order.
constexpr Refusal kRefusals[] = {
    {808, 816, "アイテム使用限界に達しています！", "同一キャラにこれ以上%sを使用する事はできません！"},
    {867, 874, "現在、このキャラに%sを使用することは出来ません！", nullptr},
    {827, 838, "このキャラは既に当該ブーストスキルを習得しています！", "このキャラに%sを使用する事はできません！"},
    {879, 894, "現在、このキャラに%sを使用する事はできません！", nullptr},
};

// The series an id belongs to, with j its place in it.
ItemKind KindOf(int id, int& j)
{
    // A linear scan of six ranges. For example, 811 gives ITEM_STAT_FIRST with j 2, while an id
    // outside every range, such as 801 or 817, gives ITEM_NONE with j 0.
    for (const ItemSeries& s : kSeries) {
        if (id >= s.first && id <= s.last) {
            j = id - s.first;
            return s.kind;
        }
    }
    j = 0;
    return ITEM_NONE;
}

int CurrentItem(const CTown& town)
{
    // The cursor holds 1..20, with odd values in the left column and even values in the right, so
    // page 2 with cursor 5 gives 800 + 40 + 5 = 845.
    return kFirstItem + kItemsPerPage * town.ItemPage + town.ItemCursor;
}

int LastPage(const CTown& town)
{
    // Returns the index of the last page, not a count: 8 gives pages 0..8 and 1 gives pages 0 and
    // 1. UpdateItemChoice wraps the page between 0 and this index.
    return town.events->eventFlags[kAllPagesFlag] >= 2 ? 8 : 1;
}

// The upgrade cases of the third tier: A from tier 2 for most, B from tier 1 for character 3.
int TierThreePoints(const CRosterRecord& r, int j)
{
    // Both cases need the slot at level 5 or more. IsSpecialItemRefused reads a result of 0 as a
    // refusal for ids 887..894.
    const bool ready = r.skills[j].level >= kUpgradeSlotLevel;
    if (r.number != kCharacterThree && r.skillAccess[j] == 2 && ready) return 50;
    if (r.number == kCharacterThree && r.skillAccess[j] == 1 && ready) return 30;
    return 0;
}

void UseItem(CRosterRecord& r, int id)
{
    // Applies the effect with no checks of its own; UseOnTarget calls it only after
    // IsSpecialItemRefused has passed.
    int j = 0;
    switch (KindOf(id, j)) {
    case ITEM_SKILL_POINT:
        // The skill point item returns before RecomputeStats, so it changes only these two
        // counters.
        r.skillPoints += 1;
        r.skillPointItems += 1;
        return;
    case ITEM_STAT_FIRST:
    case ITEM_STAT_SECOND: r.bonusPoints[j] += 1; break;
    case ITEM_BOOST_BOOK: r.accessGrants[j] += 1; break;
    case ITEM_BOOST_TIER2:
        // Tier 2 sets grant 12+j to 2, puts the skill slot back to level 0 and adds 10 skill
        // points.
        r.accessGrants[12 + j] = 2;
        r.skills[j].level = 0;
        r.skillPoints += 10;
        break;
    case ITEM_BOOST_TIER3:
        // The points must be read before the slot level is reset on the next lines; after the
        // reset TierThreePoints would return 0, since it needs level 5.
        r.skillPoints += TierThreePoints(r, j);
        r.accessGrants[12 + j] = 3;
        r.skills[j].level = 0;
        break;
    case ITEM_NONE: return;
    }
    // Stat, book and tier items all reach this recompute.
    r.RecomputeStats(1);
}

void UseOnTarget(CTown& town)
{
    CGameSystem& s = *town.system;
    const int id = CurrentItem(town);
    // c is the character number in formation slot ItemTarget. Nothing happens when the slot is
    // empty (0), the record is missing or no item is held.
    const int c = town.roster->GetFormation(town.ItemTarget);
    CRosterRecord* r = town.roster->GetRecord(c);
    if (c == 0 || r == nullptr || ItemStock::GetCount(id) < 1) return;
    // A refusal moves to state 49, where DrawTargetChoice overlays the messages. After a use the
    // state stays 41, so the same item can be given again at once.
    if (IsSpecialItemRefused(*r, id)) {
        SetState(town, 49);
        s.PlaySe(s.seError);
        return;
    }
    UseItem(*r, id);
    // One item leaves the stock only after its effect has been applied.
    ItemStock::count[id] -= 1;
    s.PlaySe(s.ItemUseSound);
}

void UpdateItemChoice(CTown& town)
{
    CGameSystem& s = *town.system;
    // c holds 1..20: odd values are the left column, even values the right, two to a row over ten
    // rows.
    int& c = town.ItemCursor;
    int& page = town.ItemPage;
    const int last = LastPage(town);
    if (s.IsInputPressed(INPUT_UP)) {
        // Up wraps from the top row to the bottom, so 1 goes to 19 and 2 to 20. Down mirrors it,
        // so 19 goes to 1.
        c = c <= 2 ? c + 18 : c - 2;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        c = c >= 19 ? c - 18 : c + 2;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_RIGHT)) {
        // Right from the left column stays on the row. From the right column it moves to the next
        // page's left column, so cursor 6 on page 0 becomes cursor 5 on page 1, and the last page
        // wraps to 0.
        if (c % 2 == 1) {
            c += 1;
        } else {
            page = page >= last ? 0 : page + 1;
            c -= 1;
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_LEFT)) {
        // Left mirrors right: cursor 5 on page 1 becomes cursor 6 on page 0, and page 0 wraps to
        // the last page.
        if (c % 2 == 0) {
            c -= 1;
        } else {
            page = page <= 0 ? last : page - 1;
            c += 1;
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        const int id = CurrentItem(town);
        // Only an id that belongs to a series and is held at least once goes on to the member
        // choice.
        if (IsSpecialItemUsable(id) && ItemStock::GetCount(id) >= 1) {
            SetState(town, 41);
            s.PlaySe(s.seDecide);
        } else {
            s.PlaySe(s.seError);
        }
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        // Leaving resets the cursor to 1, the page to 0 and the target to 0, so the next visit
        // starts on the first item.
        SetState(town, 1);
        town.ItemCursor = 1;
        town.ItemPage = 0;
        town.ItemTarget = 0;
        s.PlaySe(s.seCancel);
    }
}

void UpdateTargetChoice(CTown& town)
{
    CGameSystem& s = *town.system;
    int& slot = town.ItemTarget;
    // Every move restarts the marker's animation.
    if (s.IsInputPressed(INPUT_UP)) {
        // The slots form three rows of four, with row = slot / 4. Up adds a row and wraps from the
        // top row, so 9 goes to 1 and 1 goes to 5.
        slot = slot >= 8 ? slot - 8 : slot + 4;
        s.sceneTimer = 0;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        slot = slot < 4 ? slot + 8 : slot - 4;
        s.sceneTimer = 0;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_RIGHT)) {
        // Right and left wrap within the row, so 3 goes to 0 and 4 goes to 7.
        slot = slot % 4 == 3 ? slot - 3 : slot + 1;
        s.sceneTimer = 0;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_LEFT)) {
        slot = slot % 4 == 0 ? slot + 3 : slot - 1;
        s.sceneTimer = 0;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        UseOnTarget(town);
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        // Cancel keeps the page and the cursor, so the item choice reopens on the same item.
        SetState(town, 40);
        town.ItemTarget = 0;
        s.PlaySe(s.seCancel);
    }
}

void DrawItemChoice(CTown& town)
{
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    const int turn = 60 * s.playTime + s.playFrame;
    const int id = CurrentItem(town);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 220);
    DrawBox(0, 253, 800, 488, GetColor(150, 25, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    DrawRotaGraph(510, 172, 1.0, turn * kDegree, town.AcsCircleS, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // Over frames 0..6 the emblem grows from 0.64 to 1.0 and turns from -72 to 0 degrees, meeting
    // the steady draw below without a jump.
    if (t <= 6) DrawRotaGraph(510, 172, 0.64 + 0.06 * t, (12 * t - 72) * kDegree, town.Shrine_Lv[9], 1);
    else DrawRotaGraph(510, 172, 1.0, 0.0, town.Shrine_Lv[9], 1);

    DrawItemPage(*town.roster, 40 + town.ItemPage, 56, 274);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    for (int i = 0; i < kItemsPerPage; ++i) {
        // The cell ids start at 801 + i, so cell i matches cursor i + 1 in CurrentItem.
        const int cell = 801 + kItemsPerPage * town.ItemPage + i;
        // A cell stays bright only when its id is in a series and has been obtained; every other
        // cell gets a half-dark box.
        if (IsSpecialItemUsable(cell) && ItemStock::IsObtained(cell)) continue;
        const int x = 56 + 344 * (i % 2);
        const int y = 274 + 21 * (i / 2);
        DrawBox(x, y, x + 344, y + 21, GetColor(0, 0, 0), 1);
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // The box position uses cursor - 1, so cursor 4 is column 1, row 1, at x 400, y 295.
    const int x = 56 + 344 * ((town.ItemCursor - 1) % 2);
    const int y = 274 + 21 * ((town.ItemCursor - 1) / 2);
    DrawBox(x, y, x + 344, y + 21, GetColor(255, 0, 0), 0);
    DrawBox(x + 1, y + 1, x + 343, y + 20, GetColor(255, 0, 0), 0);

    const int box = town.campMenu->pictures.nBase0;
    // The same picture drawn three times, with alpha, additive and multiply blends, builds the
    // description box.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawGraph(0, 492, box, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    DrawGraph(0, 492, box, 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 492, box, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // The name and the four description lines appear only for an item that has been obtained.
    if (ItemStock::IsObtained(id)) {
        const CItemDatabase& items = *town.roster->items;
        DrawFormatStringToHandle(10, 496, GetColor(255, 200, 200), s.font16, "%s", items.GetName(id));
        for (int line = 0; line < 4; ++line)
            DrawFormatStringToHandle(20, 516 + 17 * line, GetColor(255, 255, 255), s.font16, "%s", items.GetLine(line, id));
    }
    DrawGraph(0, 0, town.UpperAccessory, 1);
    DrawFormatStringToHandle(12, 12, GetColor(255, 255, 255), s.font16, "使用したい特殊アイテムの選択");
}

void DrawTargetChoice(CTown& town)
{
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    const int turn = 60 * s.playTime + s.playFrame;
    const int id = CurrentItem(town);
    const char* name = town.roster->items->GetName(id);
    const int white = GetColor(255, 255, 255);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 220);
    DrawBox(0, 256, 800, 600, GetColor(150, 25, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // A member is lit when the item's rule takes it; the count held does not matter here.
    bool lit[kFormationSlots];
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const CRosterRecord* r = town.roster->GetRecord(town.roster->GetFormation(slot));
        lit[slot] = town.roster->GetFormation(slot) != 0 && r != nullptr && !IsSpecialItemRefused(*r, id);
    }
    DrawFormationPanels(town, lit);
    DrawGraph(-4, 200, s.choiceBarL[1], 1);
    DrawFormatStringToHandle(16, 202, white, s.font16, "%s", name);
    s.DrawNumber(ItemStock::GetCount(id), 304, 177, DIGITS_L, 1);

    const int slot = town.ItemTarget;
    // The marker sits on the target's panel: x is FormationPanelX plus 94, and y is 546 for row 0
    // and 110 higher for each row after it, so the front row is lowest.
    const int cx = FormationPanelX(slot) + 94;
    const int cy = 546 - 110 * (slot / 4);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    SetDrawBright(255, 100, 100);
    // The outer ring starts at scale 3.9 at t 0 and shrinks by 0.45 a frame to 1.2 at t 6, then
    // stays at 0.75. The inner ring goes from 2.6 to 0.8, then 0.5, turning the other way.
    s.DrawSpriteRotated(cx, cy, t < 7 ? (7 - t) * 0.45 + 0.75 : 0.75, -turn * kDegree * 2, town.AcsCircleS, 1, 0, 0);
    SetDrawBright(255, 255, 255);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    s.DrawSpriteRotated(cx, cy, t < 7 ? (7 - t) * 0.3 + 0.5 : 0.5, turn * kDegree * 2, town.AcsCircleS, 1, 0, 0);
    DrawGraph(0, 0, town.UpperAccessory, 1);
    DrawFormatStringToHandle(12, 12, white, s.font16, "アイテムを誰に使用するかの選択");

    // Everything below is the state 49 refusal overlay, drawn over the member screen.
    if (town.LevelUpState != 49) return;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawAlertBox(town, t, false);
    // The messages fade in with the scene timer: alpha 0 on the first frame and 250 by frame 5.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 50 * t);
    // Only the first matching range prints, so the order of kRefusals decides which text an id
    // gets.
    for (const Refusal& r : kRefusals) {
        if (id < r.first || id > r.last) continue;
        // The texts are the game's own constants; the item name is only ever an argument.
        DrawFormatStringToHandle(128, 244, white, s.font16, r.line1, name);
        if (r.line2 != nullptr) DrawFormatStringToHandle(128, 262, white, s.font16, r.line2, name);
        break;
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

}  // namespace

bool IsSpecialItemUsable(int id)
{
    int j = 0;
    // Usable means only that the id belongs to a series; the stock and the member are checked
    // elsewhere.
    return KindOf(id, j) != ITEM_NONE;
}

bool IsSpecialItemRefused(const CRosterRecord& r, int id)
{
    int j = 0;
    switch (KindOf(id, j)) {
    case ITEM_SKILL_POINT: return r.skillPointItems >= kSkillPointItemCap;
    case ITEM_STAT_FIRST: return r.bonusPoints[j] >= kFirstStatSeriesCap;
    // The second stat series is taken only while bonusPoints[j] is from 10 to 19, so a member must
    // first use ten of item 809+j.
    case ITEM_STAT_SECOND: return r.bonusPoints[j] < kFirstStatSeriesCap || r.bonusPoints[j] >= kSecondStatSeriesCap;
    case ITEM_BOOST_BOOK: return r.skillAccess[j] >= 1;
    case ITEM_BOOST_TIER2:
        // Tier 2 needs all of these: no grant of 2 or more yet, a character other than 3, skill
        // access of exactly 1, and the slot at level 5.
        return r.accessGrants[12 + j] >= 2 || r.number == kCharacterThree || r.skillAccess[j] != 1 ||
               r.skills[j].level < kUpgradeSlotLevel;
    case ITEM_BOOST_TIER3: return TierThreePoints(r, j) == 0;
    case ITEM_NONE: break;
    }
    // ITEM_NONE breaks out of the switch and is refused.
    return true;
}

void UpdateSpecialItems(CTown& town)
{
    CGameSystem& s = *town.system;
    switch (town.LevelUpState) {
    case 40: UpdateItemChoice(town); break;
    case 41: UpdateTargetChoice(town); break;
    case 49:
        // Either key closes the overlay. The state is assigned directly rather than through
        // SetState, so the scene timer is not reset here.
        if (s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_CANCEL)) town.LevelUpState = 41;
        break;
    default: break;
    }
}

void DrawSpecialItems(CTown& town)
{
    // States 41 and 49 both draw the member screen; 49 adds its overlay at the end of it.
    if (town.LevelUpState == 40) DrawItemChoice(town);
    else DrawTargetChoice(town);
}

}  // namespace levelup
