// The level-up bonus allocation: the points of a character's stock shared out over six stats
// on the scratch record, written into the character only when the player finishes on the last
// row. State 13 follows every single level up; states 30 and 31 are reached from the menu.
#include <algorithm>
#include <iterator>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "town/CTown.h"
#include "town/LevelUpHouse.h"

namespace levelup {

namespace {

// Six stat rows and the finish row; the cursor wraps over all seven, and only rows 0..5 index the
// extra raises.
constexpr int kBonusRows = 7;
constexpr int kFinishRow = 6;

// The finish row's icon of -1 is never used as an index, because drawing passes over the icon for
// that row.
struct BonusRow {
    const char* label;
    int icon;  // system stat icon
};

// Rows 0..5 are the six entries of the allocation, in its order.
constexpr BonusRow kBonusRowTable[kBonusRows] = {
    {"最大HP上昇", 0}, {"攻撃上昇", 3}, {"防御上昇", 4}, {"魔力上昇", 5},
    {"精神上昇", 6},   {"敏捷上昇", 7}, {"- 振り分け終了 -", -1},
};

// The scratch record is the working copy that the allocation edits. The character itself changes
// only when Commit copies the scratch record back.
CRosterRecord& Scratch(CTown& town)
{
    return *town.roster->GetRecord(kScratchRecord);
}

// Copies the six extra raises and the remaining stock from the scratch record into the record
// Worked answers, then recomputes that character's stats. After a level up (state 13) control
// returns to state 10 with the level and count cleared. From the menu (state 31) it returns to the
// character list in state 30. The cursor goes back to the top row for the next allocation.
void Commit(CTown& town)
{
    CGameSystem& s = *town.system;
    CRosterRecord& p = Scratch(town);
    CRosterRecord& c = Worked(town);
    s.sceneTimer = 0;
    std::copy(std::begin(p.extraRaises), std::end(p.extraRaises), c.extraRaises);
    c.raisePoints = p.raisePoints;
    c.RecomputeStats(1);
    town.BonusCursor = 0;
    s.PlaySe(s.seDecide);
    if (town.LevelUpState == 13) {
        town.LevelUpState = 10;
        town.LevelUpLevel = 0;
        town.LevelUpCount = 0;
    } else {
        town.LevelUpState = 30;
    }
}

}  // namespace

// Handles at most one input a frame, checked in order: up, down, right, left, decide, cancel.
// Right moves up to HeldStep points from the stock into the row, and left moves them back. For
// example, with a stock of 3 and a step of 10, right adds 3 to the row and leaves a stock of 0.
void UpdateBonusAllocation(CTown& town)
{
    CGameSystem& s = *town.system;
    CRosterRecord& p = Scratch(town);
    int& row = town.BonusCursor;
    if (s.IsInputPressed(INPUT_UP)) {
        // Wraps at both ends: up from row 0 goes to row 6, and down from row 6 goes to row 0.
        row = row == 0 ? kBonusRows - 1 : row - 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        row = row == kBonusRows - 1 ? 0 : row + 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_RIGHT) && p.raisePoints >= 1 && row != kFinishRow) {
        // A step larger than the stock moves the whole stock.
        const int a = std::min(HeldStep(), p.raisePoints);
        // The row guard above keeps this index within the six stat entries.
        p.extraRaises[row] += a;
        p.raisePoints -= a;
        // Recomputed after every move so the preview drawn this frame matches the scratch record.
        town.roster->RecomputePreview();
        s.PlaySe(s.seDecide);
    } else if (s.IsInputPressed(INPUT_LEFT) && row < kFinishRow && p.extraRaises[row] >= 1) {
        const int a = std::min(HeldStep(), p.extraRaises[row]);
        p.extraRaises[row] -= a;
        p.raisePoints += a;
        town.roster->RecomputePreview();
        s.PlaySe(s.seCancel);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        // Decide on a stat row does nothing. Only the finish row commits.
        if (row == kFinishRow) Commit(town);
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        // After a level up the allocation ends only through its last row.
        if (town.LevelUpState == 31) {
            // Cancel leaves without committing. The edits in the scratch record are dropped,
            // because the next choice copies the character over it again.
            s.sceneTimer = 0;
            town.LevelUpState = 30;
            row = 0;
            s.PlaySe(s.seCancel);
        }
    }
}

// RunCharacterList answers 0 while no character is chosen. Once one is chosen, that character is
// copied into the scratch record, so nothing reaches the character before Commit.
void UpdateBonusList(CTown& town)
{
    CGameSystem& s = *town.system;
    const int c = RunCharacterList(town);
    if (c == 0) return;
    // A character with nothing in stock may still move the points already placed.
    SetState(town, 31);
    town.BonusCursor = 0;
    town.LevelUpLevel = 0;
    town.LevelUpCharacter = c;
    town.roster->CopyRecord(kScratchRecord, c);
    town.roster->RecomputePreview();
    town.roster->LoadPortrait(c);
    s.PlaySe(s.seDecide);
}

void DrawBonusList(CTown& town)
{
    DrawCharacterList(town, LIST_BONUS_POINTS, DIM_NEVER, DIM_NEVER, 75, "レベルアップボーナス割り振りを行うキャラの選択");
}

// Each stat row shows the scratch value next to its change against the character. A gain is tinted
// cyan with "+N", and a loss is tinted red with "N", which already carries its minus sign.
void DrawBonusAllocation(CTown& town)
{
    CGameSystem& s = *town.system;
    CRosterRecord& p = Scratch(town);
    CRosterRecord& c = Worked(town);
    const int white = GetColor(255, 255, 255);

    DrawHouseBackdrop(town, 120);
    DrawTintedSides(town);
    DrawGraph(0, 0, town.UpperAccessory, 1);
    DrawCornerRings(town);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawBox(0, 200, 800, 380, GetColor(200, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawGraph(12, 264, town.Shrine_Lv[7], 1);
    DrawGraph(0, 0, c.portraitL, 1);

    const int bar = s.choiceBarM[1];
    for (int i = 0; i < kBonusRows; ++i) {
        // Rows are 21 pixels apart starting at y 216. The chosen row is shifted 12 pixels to the
        // right.
        const int y = 216 + 21 * i;
        const bool chosen = i == town.BonusCursor;
        const int x = chosen ? 120 : 108;
        // Stat rows lay a second bar 48 pixels further right to widen the band. The finish row
        // gets one bar, darkened by a multiplied second pass.
        if (i < kFinishRow) DrawGraph(x + 48, y, bar, 1);
        DrawGraph(x, y, bar, 1);
        if (i == kFinishRow) {
            SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
            DrawGraph(x, y, bar, 1);
        }
        if (chosen) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            if (i < kFinishRow) DrawGraph(x + 48, y, bar, 1);
            DrawGraph(x, y, bar, 1);
        }
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        if (i == kFinishRow) {
            DrawFormatStringToHandle(x + 18, y + 3, GetColor(255, 0, 0), s.font16, "%s", kBonusRowTable[i].label);
            continue;
        }
        const int value = p.extraRaises[i];
        const int change = value - c.extraRaises[i];
        if (change > 0) SetDrawBright(128, 255, 255);
        else if (change < 0) SetDrawBright(255, 150, 150);
        DrawGraph(x + 3, y - 3, s.elementIcons[kBonusRowTable[i].icon], 1);
        DrawFormatStringToHandle(x + 30, y + 3, white, s.font16, "%s", kBonusRowTable[i].label);
        s.DrawNumber(value, x + 200, y + 2, DIGITS_S, 1);
        if (change > 0) DrawFormatStringToHandle(x + 230, y + 3, white, s.font16, "+%d", change);
        if (change < 0) DrawFormatStringToHandle(x + 230, y + 3, white, s.font16, "%d", change);
        SetDrawBright(255, 255, 255);
        if (chosen) {
            // The left arrow sits 8 pixels further left for each digit of the value, and is turned
            // by pi so it points the other way from the right arrow.
            s.DrawSpriteScaledRotated(x + 204 - 8 * s.CountDigits(value), y + 11, 0.24, 0.12, 3.1415922, s.triangle, 0);
            s.DrawSpriteScaledRotated(x + 219, y + 11, 0.24, 0.12, 0.0, s.triangle, 0);
        }
    }

    // After a level up the plate shows the level before it, with an arrow to the new level. From
    // the menu it shows only the current level.
    if (town.LevelUpState == 13) {
        DrawNamePlate(town, town.LevelUpLevel);
        DrawLevelArrowLine(town, town.LevelUpLevel, c.level);
    } else {
        DrawNamePlate(town, c.level);
    }

    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 388, town.Shrine_Lv[5], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawGraph(0, 388, town.Shrine_Lv[6], 1);
    // A negative stock is drawn as a minus sign and its magnitude. The widening to 64 bits lets
    // the negation of the smallest int still hold its magnitude.
    if (p.raisePoints < 0) {
        DrawFormatStringToHandle(220, 394, white, s.font16, "－");
        s.DrawNumber(-static_cast<int64_t>(p.raisePoints), 232, 388, DIGITS_M, 0);
    } else {
        s.DrawNumber(p.raisePoints, 220, 388, DIGITS_M, 0);
    }
    DrawPreviewPanel(town, "レベルアップボーナスの振り分け");
}

}  // namespace levelup
