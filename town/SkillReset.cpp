// Skill reset: a character's learned skills and subclass undone, the skill points given back;
// with item 807 the full reset also pays back the training, the stat and skill items and the
// level-up bonus allocation.
#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/Saturate.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"
#include "town/TrainingHouse.h"

namespace training {

namespace {

// Refunded up to the count used, with kSkillPointItemCap passed as the cap to ItemStock::Refund.
constexpr int kSkillPointItem = 808;
constexpr int kSkillPointItemCap = 200;
constexpr int kBookSkillItem = 827;     // + boost skill 0..11 learned from a book
constexpr int kTierThreeItem = 875;     // + mark entry 12..19 at tier 3
constexpr int kTierTwoItem = 867;       // + mark entry 12..19 at tier 2, also + stat item 0..7 past 10 uses
constexpr int kStatItem = 809;          // + stat item 0..7
constexpr int kStatItemFullUses = 10;   // uses that gave two points each
constexpr int kTokenKeptWithFreeItem = 12;
// Character 3's upgraded boost skills come back as the tier-3 item alone.
constexpr int kTierThreeOnlyCharacter = 3;

// Money paid for the raises of one row, each at the price of its own step. Prices stop rising
// once they saturate, so a count far beyond play (a damaged file) pays back each plateau in
// one multiplication instead of one raise at a time.
int64_t TrainingRefund(int k, int count, int base)
{
    // Example: five raises costing 10, 10, 20, 20, 20. The run at 20 starts at index 2 and pays
    // 60, the run at 10 pays 20, and the total is 80.
    int64_t total = 0;
    int n = count;
    while (n > 0) {
        const int price = CPartyRoster::GetStatRaiseCost(k, n - 1, base);
        int low = n - 1;
        if (low > 0 && CPartyRoster::GetStatRaiseCost(k, low - 1, base) == price) {
            // Prices never fall as the count grows: the counts at this price are one run.
            int first = 0;
            int last = low;
            // Binary search for the first count in 0..low whose price equals the current one; this
            // holds because prices never fall.
            while (first < last) {
                const int mid = first + (last - first) / 2;
                if (CPartyRoster::GetStatRaiseCost(k, mid, base) == price) last = mid;
                else first = mid + 1;
            }
            low = first;
        }
        // The product is taken in 64 bits and the running sum saturates.
        total = SaturatingAdd(total, int64_t{price} * (n - low));
        n = low;
    }
    return total;
}

// A subclass removed gives its token back; with item 806 held the town keeps at most 12.
void RefundToken(CRosterRecord& r)
{
    if (r.subclass == 0) return;
    r.subclass = 0;
    // The token is given without a cap, and the count is then cut back to 12 when the free item is
    // held.
    ItemStock::Give(kSubclassToken, 1, ItemStock::kNoCap);
    if (ItemStock::count[kSubclassToken] > kTokenKeptWithFreeItem && ItemStock::count[kFreeTokenItem] >= 1)
        ItemStock::count[kSubclassToken] = kTokenKeptWithFreeItem;
}

int64_t SkillPointsAfterPlainReset(const CRosterRecord& r)
{
    // Computed in 64 bits so the sum cannot overflow before the callers clamp it. Example: level
    // 30 with 5 items gives 37.
    return int64_t{r.level} + r.skillPointItems + 2;
}

void FlipAnswer(CGameSystem& s)
{
    if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) s.yesNoCursor = s.yesNoCursor == 0 ? 1 : 0;
}

// The preview works on a copy in the scratch record so the real character is untouched until the
// reset is confirmed.
void OpenPreview(CTown& town, int c)
{
    CPartyRoster& roster = *town.roster;
    SetState(town, TS_RESET_PREVIEW);
    roster.CopyRecord(kScratchRecord, c);
    town.TrainingCharacter = c;
    CRosterRecord& scratch = *roster.records[kScratchRecord];
    for (SkillSlot& slot : scratch.skills) slot.level = 0;
    if (scratch.subclass != 0) {
        scratch.subclass = 0;
        for (int i = kClassSlot; i < kSkillSlots; ++i) scratch.skills[i].id = 0;
    }
    // Recomputes the stats that DrawStatComparison shows for the scratch record.
    roster.RecomputePreview();
    roster.LoadPortrait(c);
    town.system->PlaySe(town.system->seDecide);
}

void Finish(CTown& town, bool full)
{
    // A full reset also spends one kFullResetItem; a plain reset spends nothing.
    if (full) FullReset(*town.roster, town.TrainingCharacter);
    else PlainReset(*town.roster, town.TrainingCharacter);
    SetState(town, TS_RESET_LIST);
    town.system->PlaySe(town.system->ItemUseSound);
}

// The level, bonus points or skill points before and after: value, a small arrow, value.
void DrawBeforeAfter(CGameSystem& s, int64_t before, int64_t after, int x, int y, int sheet, int advance,
                     double arrowHigh)
{
    // The arrow and the after value move right by `advance` for each digit. Example: 125 with
    // advance 16 puts the arrow at x + 68 and the after value at x + 80.
    const int d = s.CountDigits(before);
    s.DrawNumber(before, x, y, sheet, 0);
    s.DrawSpriteScaledRotated(x + 20 + advance * d, y + 16, 0.5, arrowHigh, 0.0, s.triangle, 1);
    s.DrawNumber(after, x + 32 + advance * d, y, sheet, 0);
}

void DrawPreview(CTown& town)
{
    CGameSystem& s = *town.system;
    CPartyRoster& roster = *town.roster;
    const int c = town.TrainingCharacter;
    const CRosterRecord* r = roster.GetRecord(c);
    const unsigned int white = GetColor(255, 255, 255);
    const int t = s.sceneTimer;
    DrawListBackdrop(town);
    DrawSideOrnament(town);
    s.DrawSprite(0, 0, town.UpperAccessory, 1, 1);
    DrawCornerRings(town);
    if (r == nullptr) return;

    // The portrait slides only in the preview state; the prompt states draw it at timer 6.
    DrawSlidingPortrait(r->portraitL, town.TrainingState == TS_RESET_PREVIEW ? t : 6);
    DrawGraph(0, 50, town.Lib_ST[8], 1);
    DrawFormatStringToHandle(32, 64, white, s.font32, "%s", r->fullName);

    const int miniLv = PartyPicture(roster, PIC_MINI_LV);
    const int d = s.CountDigits(r->level);
    DrawGraph(52, 140, miniLv, 1);
    // The level is drawn on both sides of the arrows because neither reset changes it.
    s.DrawNumber(r->level, 70, 119, DIGITS_L, 0);
    for (int i = 0; i < 3; ++i)
        s.DrawSpriteScaledRotated(112 + 24 * d + 8 * i, 142, 0.5, 0.25, 0.0, s.triangle, 1);
    DrawGraph(160 + 24 * d, 140, miniLv, 1);
    s.DrawNumber(r->level, 180 + 24 * d, 119, DIGITS_L, 0);

    DrawGraph(0, 390, town.Lib_ST[9], 1);
    // Bonus points are shown unchanged, matching the plain reset, which leaves them alone.
    DrawBeforeAfter(s, r->raisePoints, r->raisePoints, 200, 390, DIGITS_M, 16, 0.2);
    // The points the plain reset writes, so the preview never promises other than it gives.
    DrawBeforeAfter(s, r->skillPoints, SkillPointsAfterPlainReset(*r), 200, 424, DIGITS_M, 16, 0.2);

    // Shows the current subclass next to the none line that follows a reset.
    if (r->subclass != 0) {
        DrawGraph(0, 200, town.Lib_ST[10], 1);
        DrawFormatStringToHandle(128, 208, white, s.font16, "%s", roster.GetLabel(r->subclass));
        DrawFormatStringToHandle(128, 242, GetColor(128, 128, 128), s.font16, "%s", "-サブクラス無し-");
    }

    DrawGraph(0, 472, town.Lib_ST[3], 1);
    DrawStatBlock(roster, c, 52, 476, 2);
    DrawStatComparison(roster, kScratchRecord, c, 428, 476, 2);
    DrawRotaGraph(422, 520, 0.5, 0.0, s.triangle, 1);
    DrawRotaGraph(432, 520, 0.5, 0.0, s.triangle, 1);

    const char* const title = "キャラリセットを行うかどうかの最終確認";
    char line1[256];
    char line2[256];
    switch (town.TrainingState) {
    case TS_RESET_PREVIEW:
        DrawFormatStringToHandle(12, 12, white, s.font16, "%s", "キャラリセットを行った場合の各種ステータス変化確認");
        break;
    case TS_RESET_CONFIRM:
        snprintf(line1, sizeof line1, "%sにキャラリセットを行います。", r->shortName);
        DrawPrompt(town, title, line1, "よろしいですか？", true);
        break;
    case TS_RESET_ITEM_PROMPT:
        snprintf(line1, sizeof line1, "現在転生の書物を%d個所持しています。", ItemStock::count[kFullResetItem]);
        snprintf(line2, sizeof line2, "%sのキャラリセットに、転生の書物を使用しますか？", r->shortName);
        DrawPrompt(town, title, line1, line2, true);
        break;
    default: break;
    }
}

}  // namespace

void PlainReset(CPartyRoster& roster, int c)
{
    CRosterRecord* record = roster.GetRecord(c);
    if (record == nullptr) return;
    CRosterRecord& r = *record;
    // Skill ids from kClassSlot on are cleared; every skill level goes to 0.
    for (int i = 0; i < kSkillSlots; ++i) {
        if (i >= kClassSlot) r.skills[i].id = 0;
        r.skills[i].level = 0;
    }
    r.skillPoints = ClampToInt32(SkillPointsAfterPlainReset(r));
    RefundToken(r);
    r.RecomputeStats(1);
}

void FullReset(CPartyRoster& roster, int c)
{
    CRosterRecord* record = roster.GetRecord(c);
    if (record == nullptr) return;
    CRosterRecord& r = *record;
    ItemStock::Refund(kSkillPointItem, r.skillPointItems, kSkillPointItemCap);
    r.skillPointItems = 0;

    int32_t* marks = r.accessGrants;
    // Marks 0..11 set to 1 each return one book item, 827 + i.
    for (int i = 0; i < 12; ++i) {
        if (marks[i] != 1) continue;
        ItemStock::Refund(kBookSkillItem + i, 1, ItemStock::kNoCap);
        marks[i] = 0;
    }
    for (int i = 12; i < 20; ++i) {
        // A tier-3 mark drops to tier 2 and is then refunded again below. Example: character 5, i
        // 12 returns item 887 and then item 879, leaving 0.
        if (marks[i] == 3) {
            ItemStock::Refund(kTierThreeItem + i, 1, ItemStock::kNoCap);
            marks[i] = c == kTierThreeOnlyCharacter ? 0 : 2;
        }
        if (marks[i] == 2) {
            ItemStock::Refund(kTierTwoItem + i, 1, ItemStock::kNoCap);
            marks[i] = 0;
        }
    }

    int64_t refund = 0;
    for (int k = 0; k < kStatRows; ++k) {
        // Each row is priced before its count is cleared; rows with a count of zero or less add
        // nothing and are left as they are.
        refund = SaturatingAdd(refund, TrainingRefund(k, r.trainingRaises[k], r.trainingPriceBase));
        if (r.trainingRaises[k] > 0) r.trainingRaises[k] = 0;
    }
    roster.Set64(Word::money, SaturatingAdd(roster.Get64(Word::money), refund));

    for (int j = 0; j < kBonusPointKinds; ++j) {
        int32_t& uses = r.bonusPoints[j];
        // Example: 13 uses of kind 2 return 3 of item 869 and 10 of item 811.
        if (uses > kStatItemFullUses) {
            ItemStock::Refund(kTierTwoItem + j, uses - kStatItemFullUses, ItemStock::kNoCap);
            uses = kStatItemFullUses;
        }
        ItemStock::Refund(kStatItem + j, uses, ItemStock::kNoCap);
        uses = 0;
    }

    // Unlike the plain reset, every slot is cleared, including the ids below kClassSlot.
    for (SkillSlot& slot : r.skills) slot = SkillSlot{0, 0};
    // Skill point items were already refunded, so only level + 2 remains.
    r.skillPoints = ClampToInt32(int64_t{r.level} + 2);
    RefundToken(r);
    for (int32_t& points : r.extraRaises) points = 0;
    r.raisePoints = ClampToInt32(int64_t{r.level} - 1);
    r.RecomputeStats(1);
    ItemStock::Take(kFullResetItem, 1);
}

void UpdateSkillReset(CTown& town)
{
    CGameSystem& s = *town.system;
    switch (town.TrainingState) {
    case TS_RESET_LIST: {
        const int c = RunCharacterList(town);
        // Any return value below 1 means no character was chosen in this frame.
        if (c >= 1) OpenPreview(town, c);
        break;
    }
    case TS_RESET_PREVIEW:
        if (s.IsInputPressed(INPUT_DECIDE)) {
            SetState(town, TS_RESET_CONFIRM);
            // The cursor starts on no, so a stray decide does not reset.
            s.yesNoCursor = 1;
            s.PlaySe(s.seDecide);
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            SetState(town, TS_RESET_LIST);
            s.PlaySe(s.seCancel);
        }
        break;
    case TS_RESET_CONFIRM:
        FlipAnswer(s);
        if (s.IsInputPressed(INPUT_DECIDE) && s.yesNoCursor == 0) {
            // Without the full-reset item, confirming runs the plain reset straight away.
            if (ItemStock::count[kFullResetItem] <= 0) {
                Finish(town, false);
            } else {
                SetState(town, TS_RESET_ITEM_PROMPT);
                s.yesNoCursor = 1;
                s.PlaySe(s.seDecide);
            }
        } else if (s.IsInputPressed(INPUT_CANCEL) || s.IsInputPressed(INPUT_DECIDE)) {
            // Back to the preview as it stood, its slide-in not replayed.
            town.TrainingState = TS_RESET_PREVIEW;
            s.PlaySe(s.seCancel);
        }
        break;
    case TS_RESET_ITEM_PROMPT:
        FlipAnswer(s);
        if (s.IsInputPressed(INPUT_DECIDE)) {
            // Yes runs the full reset and no runs the plain one; both end the reset.
            Finish(town, s.yesNoCursor == 0);
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            town.TrainingState = TS_RESET_CONFIRM;
            s.yesNoCursor = 1;
            s.PlaySe(s.seCancel);
        }
        break;
    default: break;
    }
}

void DrawSkillReset(CTown& town)
{
    if (town.TrainingState == TS_RESET_LIST)
        DrawCharacterList(town, LIST_EXPERIENCE, "リセットを実行するキャラの選択");
    else
        DrawPreview(town);
}

}  // namespace training
