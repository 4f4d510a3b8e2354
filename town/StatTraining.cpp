// Stat training: raises of fourteen stat kinds bought with the party's money, one at a time or
// ten in a row, with a preview of one more raise on the scratch record.
#include <climits>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "party/CCampMenu.h"
#include "town/CTown.h"
#include "town/TrainingHouse.h"

namespace training {

namespace {

struct StatRow {
    const char* label;
    int icon;  // element icon; -1 none
};

// Fourteen raise rows followed by the back row; rows, trainingRaises and prices are all looked up
// by the same row number, so the order here must match the order of trainingRaises.
constexpr StatRow kStatRowTable[15] = {
    {"ＨＰ強化", 0},       {"攻撃強化", 3},       {"防御強化", 4},   {"魔力強化", 5},
    {"精神強化", 6},       {"敏捷強化", 7},       {"炎耐性強化", 10}, {"冷耐性強化", 11},
    {"風耐性強化", 12},    {"然耐性強化", 13},    {"魔耐性強化", 14}, {"霊耐性強化", 15},
    {"冥耐性強化", 16},    {"物耐性強化", 17},    {"キャラ選択に戻る", -1},
};

// Number of purchases one press of button 4 attempts; the loop stops at the first purchase that
// fails.
constexpr int kTenfoldSteps = 10;
// The cursor-row flash plays while TrainingFlashFrames is below this; its two blend levels, 300-6n
// and 200-4n, both reach 0 at n=50.
constexpr int kFlashFrames = 50;
// The list positions right and left step through: characters 1..56.
constexpr int kCyclePositions = 56;

// Price of the next raise of row k, from the raises already bought on that row and the record's
// own price base; BuyStatRaise reads it before the count goes up, so it is the price at the
// current count.
int64_t PriceOf(const CRosterRecord& r, int k)
{
    return CPartyRoster::GetStatRaiseCost(k, r.trainingRaises[k], r.trainingPriceBase);
}

// The scratch record as the character with one more raise of the cursor row.
void RefreshPreview(CTown& town, int c)
{
    CPartyRoster& roster = *town.roster;
    // Each call starts from a fresh copy, so raises never pile up on the scratch record: the
    // preview is always exactly one raise above the live count.
    roster.CopyRecord(kScratchRecord, c);
    // The back row has no stat, so on it the preview is a plain copy.
    if (town.TrainingRowCursor >= 0 && town.TrainingRowCursor < kStatRows)
        roster.records[kScratchRecord]->trainingRaises[town.TrainingRowCursor] += 1;
    roster.RecomputePreview();
}

// Moves the list position to the next (step 1) or previous (step -1) recruited character; with
// only one, it comes back to the same.
void CycleCharacter(CTown& town, int step)
{
    const CPartyRoster& roster = *town.roster;
    const int p = ListPosition(town);
    // Tries every other position once and its own position last (n=56 gives p again), so the loop
    // always ends.
    for (int n = 1; n <= kCyclePositions; ++n) {
        // Wraps both ways: from p=0 with step -1 and n=1, ((-1)%56+56)%56 gives 55; from p=55 with
        // step 1 it gives 0.
        const int i = ((p + step * n) % kCyclePositions + kCyclePositions) % kCyclePositions;
        // Positions whose list entry is below 1 hold no recruited character and are skipped.
        if (GetRecruitedListEntry(roster, i) < 1) continue;
        // Positions 0..13 fit on the first screen, so the list scrolls back to the top.
        if (i <= 13) {
            town.TrainingListCursor = i;
            town.TrainingListTopRow = 0;
        } else {
            // The character stands on the last visible row.
            town.TrainingListCursor = 12 + i % 2;
            // Two per row: i=21 gives cursor 13 and top row (21-1-12)/2 = 4, and i=20 gives cursor
            // 12 with the same top row.
            town.TrainingListTopRow = (i - i % 2 - 12) / 2;
        }
        return;
    }
}

// Rows from kFirstResistRow up to kStatRows are resistances, the only rows under the kResistCap
// and ten-fold start limits.
bool IsResistRow(int k)
{
    return k >= kFirstResistRow && k < kStatRows;
}

// Leaves the rows for the character list and puts the cursor back on the first row for the next
// character.
void BackToList(CTown& town)
{
    SetState(town, TS_STAT_LIST);
    town.TrainingRowCursor = 0;
    town.system->PlaySe(town.system->seCancel);
}

void UpdateStatRows(CTown& town)
{
    CGameSystem& s = *town.system;
    CPartyRoster& roster = *town.roster;
    // Counts frames since the last purchase for the flash; it stops at INT_MAX so it cannot
    // overflow.
    if (town.TrainingFlashFrames < INT_MAX) town.TrainingFlashFrames += 1;
    const int c = CharacterAtCursor(town);
    CRosterRecord* record = roster.GetRecord(c);
    // The character under the list cursor can be gone; the rows then give way to the list without
    // a sound.
    if (c < 1 || record == nullptr) {
        SetState(town, TS_STAT_LIST);
        return;
    }
    int& row = town.TrainingRowCursor;
    // Keeps the cursor within 0..kStatBackRow even if another screen left it elsewhere.
    if (row < 0 || row > kStatBackRow) row = 0;
    const bool decide = s.IsInputPressed(INPUT_DECIDE) != 0;
    const bool tenfold = s.IsInputPressed(INPUT_BUTTON4) != 0;
    // Only one input is handled per frame, in this order, so movement wins over a decide pressed
    // in the same frame.
    if (s.IsInputPressed(INPUT_UP)) {
        // Up from row 0 wraps to the back row and down from it wraps to row 0; each move rebuilds
        // the preview for the new row.
        row = row == 0 ? kStatBackRow : row - 1;
        RefreshPreview(town, c);
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        row = row == kStatBackRow ? 0 : row + 1;
        RefreshPreview(town, c);
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
        // Right wins if both sides are held. The new character's scratch copy carries no extra
        // raise until the cursor moves or a raise is bought.
        CycleCharacter(town, s.IsInputPressed(INPUT_RIGHT) ? 1 : -1);
        const int next = CharacterAtCursor(town);
        roster.CopyRecord(kScratchRecord, next);
        roster.LoadPortrait(next);
        s.PlaySe(s.seSelect);
    } else if ((decide || tenfold) && row == kStatBackRow) {
        BackToList(town);
    } else if (decide && IsResistRow(row) && record->trainingRaises[row] >= kResistCap) {
        s.PlaySe(s.seError);
    } else if (decide && roster.words[Word::HardMode] >= 1 && record->trainingRaises[row] >= record->level * 6 / 5) {
        s.PlaySe(s.seError);
    } else if (decide) {
        // BuyStatRaise returns 0 when money runs short or the count is at INT_MAX; the error sound
        // for that is played here.
        if (BuyStatRaise(town, c, row) == 0) s.PlaySe(s.seError);
    } else if (tenfold) {
        // The ten-fold raise knows no hard-mode limit; a resistance only starts it from 90 or
        // less, so it never passes 100.
        if (IsResistRow(row) && record->trainingRaises[row] > kTenfoldResistLast) {
            s.PlaySe(s.seError);
        } else {
            // Each step pays the price at the count it starts from; a shortfall ends the run,
            // keeps whatever was already bought and plays no sound.
            for (int step = 0; step < kTenfoldSteps; ++step) {
                if (BuyStatRaise(town, c, row) == 0) break;
            }
        }
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        BackToList(town);
    }
}

void DrawStatRows(CTown& town)
{
    CGameSystem& s = *town.system;
    CPartyRoster& roster = *town.roster;
    const int c = CharacterAtCursor(town);
    const CRosterRecord* record = roster.GetRecord(c);
    DrawListBackdrop(town);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 200);
    DrawBox(0, 115, 800, 480, GetColor(140, 0, 160), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawSideOrnament(town);
    s.DrawSprite(0, 0, town.UpperAccessory, 1, 1);
    DrawCornerRings(town);
    // The backdrop and frame are drawn even without a record; only the character's contents are
    // skipped.
    if (c < 1 || record == nullptr) return;

    DrawSlidingPortrait(record->portraitL, s.sceneTimer);
    DrawGraph(0, 450, town.Lib_ST[2], 1);
    DrawGraph(524, 452, PartyPicture(roster, PIC_GOLD), 1);
    const int64_t money = roster.Get64(Word::money);
    s.DrawNumber(money, 600, 450, DIGITS_M, 0);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 40, town.Lib_ST[0], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawGraph(0, 40, town.Lib_ST[1], 1);
    DrawFormatStringToHandle(20, 55, GetColor(255, 255, 255), s.font32, "%s", record->fullName);
    DrawGraph(12, 126, town.Lib_ST[4], 1);

    const int n = town.TrainingFlashFrames;
    const int flash = town.campMenu != nullptr ? town.campMenu->skillPictures.levelUp2 : 0;
    for (int i = 0; i <= kStatBackRow; ++i) {
        // Rows step 3 px right and 22 px down, so row 2 sits at (18, 184).
        const int x = 12 + 3 * i;
        const int y = 140 + 22 * i;
        const int plate = i < kStatRows ? town.Lib_ST[5] : s.choiceBarM[2];
        const bool onCursor = i == town.TrainingRowCursor;
        DrawGraph(x, y, plate, 1);
        if (onCursor) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, y, plate, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        // Rows the party cannot afford are dimmed; the brightness is restored at the end of each
        // row.
        if (i < kStatRows && PriceOf(*record, i) > money) SetDrawBright(100, 100, 100);
        if (onCursor && n < kFlashFrames) {
            // The flash starts wide and narrows: n=0 gives 13.0, n=7 gives 2.5, and from n=8 on it
            // is 1.0.
            const double widen = n < 8 ? (8 - n) * 1.5 + 1 : 1.0;
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, 300 - 6 * n);
            s.DrawSpriteScaledRotated(132 + 3 * i, 151 + 22 * i, widen, 1.0, 0.0, flash, 1);
            SetDrawBlendMode(DX_BLENDMODE_ADD, 200 - 4 * n);
            s.DrawSpriteScaledRotated(132 + 3 * i, 151 + 22 * i, widen, 1.0, 0.0, flash, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        if (i < kStatRows) {
            const int count = record->trainingRaises[i];
            DrawGraph(x + 2, y - 3, s.elementIcons[kStatRowTable[i].icon], 1);
            s.DrawNumber(count, x + 216, y + 1, DIGITS_S, 1);
            // The small level picture sits left of the count, 8 px further left per digit, so it
            // stays against the number.
            DrawRotaGraph(x + 219 - 8 * s.CountDigits(count), y + 10, 0.75, 0.0, PartyPicture(roster, PIC_MINI_LV), 1);
            s.DrawNumber(PriceOf(*record, i), x + 354, y + 2, DIGITS_S, 1);
            DrawFormatStringToHandle(x + 32, y + 2, GetColor(255, 255, 255), s.font16, "%s", kStatRowTable[i].label);
        } else {
            DrawFormatStringToHandle(x + 6, y + 2, GetColor(255, 255, 255), s.font16, "%s", kStatRowTable[i].label);
        }
        SetDrawBright(255, 255, 255);
    }

    DrawGraph(0, 492, town.Lib_ST[3], 1);
    DrawStatComparison(roster, kScratchRecord, c, 58, 497, 2);
    DrawResistComparison(roster, kScratchRecord, c, 420, 497, 2);
}

}  // namespace

// Buys one raise of row k for character c and returns 1; it returns 0 and changes nothing on a
// missing record, a row outside the stat rows, too little money or a count at INT_MAX.
int BuyStatRaise(CTown& town, int c, int k)
{
    CPartyRoster& roster = *town.roster;
    CRosterRecord* record = roster.GetRecord(c);
    if (record == nullptr || k < 0 || k >= kStatRows) return 0;
    const int64_t price = PriceOf(*record, k);
    if (roster.Get64(Word::money) < price || record->trainingRaises[k] == INT_MAX) return 0;
    // Restarts the flash on the cursor row.
    town.TrainingFlashFrames = 0;
    roster.Add64(Word::statRaisesBought, 1);
    roster.Add64(Word::money, -price);
    record->trainingRaises[k] += 1;
    // Stats are recomputed before the preview is copied, so the scratch record starts from the
    // updated record and shows one raise beyond it.
    record->RecomputeStats(1);
    RefreshPreview(town, c);
    return 1;
}

void UpdateStatTraining(CTown& town)
{
    CGameSystem& s = *town.system;
    if (town.TrainingState == TS_STAT_ROWS) {
        UpdateStatRows(town);
        return;
    }
    // Until a character is picked the list runs; a value below 1 keeps this screen on the list.
    const int c = RunCharacterList(town);
    if (c < 1) return;
    SetState(town, TS_STAT_ROWS);
    // 100 is past kFlashFrames, so no flash plays until the first purchase.
    town.TrainingFlashFrames = 100;
    town.roster->LoadPortrait(c);
    // This first scratch copy has no extra raise; the preview appears after the first cursor move
    // or purchase.
    town.roster->CopyRecord(kScratchRecord, c);
    s.PlaySe(s.seDecide);
}

void DrawStatTraining(CTown& town)
{
    if (town.TrainingState == TS_STAT_ROWS) DrawStatRows(town);
    else DrawCharacterList(town, LIST_EXPERIENCE, "ステータスを上昇させるキャラの選択");
}

}  // namespace training
