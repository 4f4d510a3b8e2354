// The level-up house: its menu, the character list its services share, level up one, level up
// all, level down with the refund of the lost levels, and the unification of the formation's
// levels; the screens of those services and the layers the house's other screens reuse.
#include "town/LevelUpHouse.h"

#include <algorithm>
#include <iterator>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "town/CTown.h"

namespace levelup {

namespace {

constexpr double kDegree = 0.01745329;
// Radians in a tenth of a degree; the corner rings multiply it by a frame count to get their
// rotation.
constexpr double kTenthDegree = 0.001745329;
// Half a turn in radians; the decrease arrow is the increase triangle drawn rotated by it.
constexpr double kPi = 3.1415922;

// One menu row: the label drawn in the list and the help line drawn at the top of the screen while
// the cursor is on it.
struct MenuRow {
    const char* label;
    const char* help;
};

// Row order is what UpdateMenu's cursor cases rely on: row 1 goes to state 20, row 5 to 60, row 6
// to 2, and every other row to 10 times its index plus one (row 0 to 10, row 2 to 30, row 3 to 40,
// row 4 to 50).
constexpr MenuRow kMenu[kMenuRows] = {
    {"キャラの個別LvUP", "EXPを使い、キャラ個別でLvを上昇させる"},
    {"キャラ全員の一括LvUP", "全キャラについて、現在所持しているEXPで上げられる最大値までLvを上昇させる"},
    {"LvUPボーナス設定", "キャラが保持しているLvUPボーナスを使い、ステータスを上昇させる"},
    {"特殊アイテム使用", "キャラに使用するタイプの特殊アイテムを使う"},
    {"キャラのレベルダウン", "任意にキャラのレベルを下げる。レベル低下分の経験値は手元に戻る"},
    {"パーティ全員のLv統一", "現在パーティに加入中のキャラ全員のLvを、指定したLvに揃える。"},
    {"戻る", "Velmoraに戻る"},
};

// The four rows shown behind the level up all result.
constexpr const char* kLevelUpAllRows[4] = {"キャラの個別LvUP", "キャラ全員の一括LvUP", "LvUPボーナス設定", "戻る"};

constexpr const char* kLevelUpTitle = "何レベルまでレベルを上昇させるかの選択";
constexpr const char* kLevelDownTitle = "どの程度レベルを減少させるかの選択";

// Drawn one under another over the level down screen while the state is 52.
constexpr const char* kLevelDownLines[4] = {
    "レベルダウンを行いました！　",
    "習得済みスキルや既に振られたLvUPボーナスはそのままですが、",
    "レベルダウン数に応じてｽｷﾙﾎﾟｲﾝﾄとLvUPﾎﾞｰﾅｽｽﾄｯｸが減少します。",
    "これにより、ｽｷﾙﾎﾟｲﾝﾄとLvUPﾎﾞｰﾅｽｽﾄｯｸが負の値になる場合があります。",
};

int White()
{
    return GetColor(255, 255, 255);
}

// Dereferences the roster's record with no fallback, unlike Worked, which falls back to the
// scratch record on null.
CRosterRecord& RecordOf(CTown& town, int character)
{
    return *town.roster->GetRecord(character);
}

// A level that costs nothing would make "while the experience covers the next level" endless
// (the scratch record and other records that stand for no character have a rate of 0), so
// such a level is never bought.
int64_t NextLevelCost(const CRosterRecord& r)
{
    return CPartyRoster::GetExpForNextLevel(r.level, r.expRate);
}

// True only when the next level has a positive cost that the held experience covers; for example,
// 500 experience against a cost of 500 passes, and 499 does not.
bool CanBuyNextLevel(const CRosterRecord& r)
{
    const int64_t cost = NextLevelCost(r);
    return cost > 0 && r.exp >= cost;
}

// Scans character numbers 0 through kLastCharacter and counts only an answer of exactly 1; the
// menu uses the result both to grey row 1 and to refuse it.
bool AnyoneCanLevelUp(const CTown& town)
{
    for (int n = 0; n <= kLastCharacter; ++n) {
        if (town.roster->CanLevelUp(n) == 1) return true;
    }
    return false;
}

void PlayLevelChange(CGameSystem& s)
{
    s.PlaySe(s.LevelChangeSound);
}

// Hands back SetDrawBlendMode's own result; callers here ignore it.
int Blend(int mode, int strength)
{
    return SetDrawBlendMode(mode, strength);
}

void NoBlend()
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// Covers the whole 800 by 600 screen in black at the given strength and restores plain drawing, so
// later layers are not blended.
void BlackScreen(int alpha)
{
    Blend(DX_BLENDMODE_ALPHA, alpha);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    NoBlend();
}

// ---- the menu

void UpdateMenu(CTown& town)
{
    CGameSystem& s = *town.system;
    int& cursor = town.LevelUpMenuCursor;
    // Worked out before any input is read, so the refusal of row 1 matches the grey row that
    // DrawMenuScreen shows in the same frame.
    const bool anyone = AnyoneCanLevelUp(town);
    if (s.IsInputPressed(INPUT_UP)) {
        // The cursor wraps, so Up on row 0 lands on the last row and Down on the last row lands on
        // row 0.
        cursor = cursor == 0 ? kMenuRows - 1 : cursor - 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        cursor = cursor == kMenuRows - 1 ? 0 : cursor + 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        switch (cursor) {
        // Row 6 goes to the fade-out state 2, which UpdateLevelUpHouse turns into Leave after 30
        // frames.
        case 6:
            SetState(town, 2);
            s.PlaySe(s.seCancel);
            break;
        case 1:
            if (anyone) {
                SetState(town, 20);
                s.PlaySe(s.seDecide);
            } else {
                s.PlaySe(s.seError);
            }
            break;
        case 5: {
            // The highest level any member could reach with the experience it holds.
            town.LevelUpLevel = town.LevelUpWork = town.roster->GetMaxLevel();
            // The scratch record takes each member's copy in turn, so levels are bought only on
            // the copy and the real records stay untouched. LevelUpWork ends as the larger of the
            // roster's maximum and the best reachable level; for example, a maximum of 30 and a
            // member able to reach 42 give 42. It is then the upper bound of the target in
            // UpdateUnificationLevel, and the target starts at 30.
            CRosterRecord& copy = *town.roster->GetRecord(kScratchRecord);
            for (int slot = 0; slot < kFormationSlots; ++slot) {
                const int c = town.roster->GetFormation(slot);
                // A formation slot that holds 0 is empty.
                if (c == 0) continue;
                town.roster->CopyRecord(kScratchRecord, c);
                while (CanBuyNextLevel(copy)) {
                    copy.exp -= NextLevelCost(copy);
                    copy.level += 1;
                }
                town.LevelUpWork = std::max(town.LevelUpWork, copy.level);
            }
            SetState(town, 60);
            s.PlaySe(s.seDecide);
            break;
        }
        default:
            // Covers rows 0, 2, 3 and 4, giving states 10, 30, 40 and 50.
            SetState(town, 10 * (cursor + 1));
            s.PlaySe(s.seDecide);
            break;
        }
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        SetState(town, 2);
        s.PlaySe(s.seCancel);
    }
}

// State and cursor go back to 0, so the next visit starts with the fade-in of state 0 on the first
// row.
void Leave(CTown& town)
{
    town.system->sceneTimer = 0;
    town.facility = PLACE_SQUARE;
    town.frameCounter = 0;
    town.LevelUpState = 0;
    town.LevelUpMenuCursor = 0;
    // Portraits loaded for characters outside the formation are released.
    town.roster->RefreshPortraits();
    town.LeavePlace();
}

// ---- level up one (10..12)

void UpdateLevelUpList(CTown& town)
{
    CGameSystem& s = *town.system;
    // RunCharacterList answers 0 on every frame without a confirmed choice, so nothing below runs
    // until then.
    const int c = RunCharacterList(town);
    if (c == 0) return;
    // A character who cannot afford even one level is refused on the list, so the count screen
    // always opens with at least one affordable level.
    if (!CanBuyNextLevel(RecordOf(town, c))) {
        s.PlaySe(s.seError);
        return;
    }
    SetState(town, 11);
    // The count starts at one level, and the scratch record previews the stats one level up.
    town.LevelUpCount = 1;
    town.LevelUpCharacter = c;
    Preview(town, RecordOf(town, c).level + 1);
    town.roster->LoadPortrait(c);
    s.PlaySe(s.seDecide);
}

// Tests whether the experience covers count plus one levels, counted from the current level, which
// is the condition for raising the count once more.
bool CanRaiseOneMore(CTown& town)
{
    const CRosterRecord& r = Worked(town);
    return r.exp >= CPartyRoster::GetExpForLevels(r.level, town.LevelUpCount + 1, r.expRate);
}

void UpdateLevelUpCount(CTown& town)
{
    CGameSystem& s = *town.system;
    // This is the real record, not the scratch copy that Preview edits.
    CRosterRecord& r = Worked(town);
    int& count = town.LevelUpCount;
    if (s.IsInputPressed(INPUT_RIGHT)) {
        const int step = HeldStep();
        // The loop stops at the first level that cannot be afforded, so the count never passes
        // what the experience covers; for example, with a count of 5, a step of 10 and experience
        // for 7 levels, the count ends at 7.
        for (int i = 0; i < step && CanRaiseOneMore(town); ++i) count += 1;
        // The sound answers the press even when the experience allowed no further level.
        Preview(town, r.level + count);
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_LEFT) && count >= 2) {
        count = std::max(1, count - HeldStep());
        Preview(town, r.level + count);
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        SetState(town, 12);
        // The cost is charged against the old level before the level is raised, and LevelUpLevel
        // keeps the old level for the result screen's "from" number; swapping these steps would
        // charge for the wrong levels.
        r.exp -= CPartyRoster::GetExpForLevels(r.level, count, r.expRate);
        town.LevelUpLevel = r.level;
        r.level += count;
        r.RecomputeStats(1);
        // Each level gained adds one raise point and one skill point.
        r.raisePoints += count;
        r.skillPoints += count;
        // Refreshes the scratch copy from the raised record, so the comparison panel on the result
        // screen matches the new stats.
        town.roster->CopyRecord(kScratchRecord, town.LevelUpCharacter);
        PlayLevelChange(s);
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        SetState(town, 10);
        s.PlaySe(s.seCancel);
    }
}

void UpdateLevelUpResult(CTown& town)
{
    CGameSystem& s = *town.system;
    // A press jumps the timer to 70, so the screen leaves at once; without a press it leaves on
    // its own at frame 70.
    if (s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_CANCEL)) s.sceneTimer = 70;
    // State 13 is handled by UpdateBonusAllocation, so the result leads straight into spending the
    // new bonus.
    if (s.sceneTimer >= 70) SetState(town, 13);
}

// ---- level up all (20)

void UpdateLevelUpAll(CTown& town)
{
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    // All the buying happens once, on the frame the scene timer reads 1; the later frames only
    // wait for input.
    if (t == 1) {
        // LevelUpWork serves here as a flag: it stays 0 when nobody gains a level and becomes 1
        // once anybody does. DrawLevelUpAll picks its screen by it.
        town.LevelUpWork = 0;
        std::fill(std::begin(town.LevelUpGains), std::end(town.LevelUpGains), 0);
        for (int i = 0; i < kRosterSize; ++i) {
            // Only records whose recruited flag word is exactly 1 are levelled.
            if (town.roster->words[Word::recruitedFlags + i] != 1) continue;
            CRosterRecord& r = RecordOf(town, i);
            while (CanBuyNextLevel(r)) {
                r.exp -= NextLevelCost(r);
                r.level += 1;
                r.raisePoints += 1;
                r.skillPoints += 1;
                town.LevelUpGains[i] += 1;
                // Every level is recomputed on its own, as a single level up would.
                r.RecomputeStats(1);
                town.LevelUpWork = 1;
            }
        }
    }
    // Input is ignored for the first 10 frames when nobody gained a level and for the first 100
    // frames when someone did, which leaves room for the longer result animation.
    if ((town.LevelUpWork == 0 && t >= 10) || (town.LevelUpWork == 1 && t >= 100)) {
        const bool decide = s.IsInputPressed(INPUT_DECIDE);
        const bool cancel = s.IsInputPressed(INPUT_CANCEL);
        if (decide || cancel) {
            SetState(town, 1);
            if (decide) s.PlaySe(s.seDecide);
            if (cancel) s.PlaySe(s.seCancel);
        }
    }
}

// ---- level down (50..52)

void UpdateLevelDownList(CTown& town)
{
    CGameSystem& s = *town.system;
    const int c = RunCharacterList(town);
    if (c == 0) return;
    // Level 1 is refused, since at least one level must remain after a level down.
    if (RecordOf(town, c).level <= 1) {
        s.PlaySe(s.seError);
        return;
    }
    SetState(town, 51);
    town.LevelUpCount = 1;
    town.LevelUpCharacter = c;
    Preview(town, RecordOf(town, c).level - 1);
    town.roster->LoadPortrait(c);
    s.PlaySe(s.seDecide);
}

void UpdateLevelDownCount(CTown& town)
{
    CGameSystem& s = *town.system;
    CRosterRecord& r = Worked(town);
    int& count = town.LevelUpCount;
    // Right is tested first and the other keys after it.
    if (s.IsInputPressed(INPUT_RIGHT) && r.level > count + 1) {
        const int step = HeldStep();
        if (step == 1) count += 1;
        else count = r.level - count > step ? count + step : r.level - 1;
        Preview(town, r.level - count);
        s.PlaySe(s.seSelect);
    }
    // Not chained to the Right test, so Right and Left pressed in the same frame both take effect,
    // and Decide can follow a Right in that frame.
    if (s.IsInputPressed(INPUT_LEFT) && count > 1) {
        count = std::max(1, count - HeldStep());
        Preview(town, r.level - count);
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        SetState(town, 52);
        // The refund is exactly what the lost levels cost.
        r.exp += CPartyRoster::GetExpForLevels(r.level - count, count, r.expRate);
        r.level -= count;
        r.RecomputeStats(1);
        // Points have no floor here and can drop below zero, as the result lines warn.
        r.raisePoints -= count;
        r.skillPoints -= count;
        town.roster->CopyRecord(kScratchRecord, town.LevelUpCharacter);
        PlayLevelChange(s);
        // The count goes back to 0, so during state 52 the drawn target level equals the new
        // current level.
        count = 0;
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        SetState(town, 50);
        s.PlaySe(s.seCancel);
    }
}

// A press sets the timer to 60, so the following test passes on that same frame.
void UpdateLevelDownResult(CTown& town)
{
    CGameSystem& s = *town.system;
    const bool pressed = s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_CANCEL);
    if (pressed) s.sceneTimer = 60;
    if (pressed && s.sceneTimer >= 60) {
        // Goes back to the list by setting the state directly instead of through SetState, so the
        // scene timer keeps its value of 60 into state 50.
        town.LevelUpState = 50;
        town.LevelUpCount = 0;
        s.PlaySe(s.seDecide);
    }
}

// ---- unification (60, 61)

void UpdateUnificationLevel(CTown& town)
{
    CGameSystem& s = *town.system;
    int& target = town.LevelUpLevel;
    // Right never takes the target past LevelUpWork, the best level found when the menu row was
    // chosen, and sounds an error once it is there.
    if (s.IsInputPressed(INPUT_RIGHT)) {
        if (target < town.LevelUpWork) {
            // Uses the step that tests button 4 first, so holding both step buttons moves by 10
            // here, not 100.
            target = std::min(town.LevelUpWork, target + HeldStepButtonFourFirst());
            s.PlaySe(s.seSelect);
        } else {
            s.PlaySe(s.seError);
        }
    }
    // Not chained to Right, so both keys pressed in one frame each apply; Left never takes the
    // target below 1.
    if (s.IsInputPressed(INPUT_LEFT)) {
        if (target >= 2) {
            target = std::max(1, target - HeldStepButtonFourFirst());
            s.PlaySe(s.seSelect);
        } else {
            s.PlaySe(s.seError);
        }
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        SetState(town, 61);
        s.PlaySe(s.seDecide);
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        SetState(town, 1);
        s.PlaySe(s.seCancel);
    }
}

// Moves each formation member one level at a time toward the target. Going down, the level is
// lowered first and the cost of the level just lost is then refunded. Going up, a level is bought
// only while the experience covers it. Each step changes skill and raise points by one, with no
// floor.
void Unify(CTown& town)
{
    const int target = town.LevelUpLevel;
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const int c = town.roster->GetFormation(slot);
        if (c == 0) continue;
        CRosterRecord& r = RecordOf(town, c);
        while (r.level != target) {
            if (r.level > target) {
                r.level -= 1;
                r.skillPoints -= 1;
                r.raisePoints -= 1;
                r.exp += NextLevelCost(r);
            } else {
                // A member short of experience stops where it runs out.
                if (r.exp < NextLevelCost(r)) break;
                r.exp -= NextLevelCost(r);
                r.level += 1;
                r.skillPoints += 1;
                r.raisePoints += 1;
            }
        }
    }
    // Stats are recomputed once per member after all level changes, unlike level up all, which
    // recomputes after every level.
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const int c = town.roster->GetFormation(slot);
        if (c != 0) RecordOf(town, c).RecomputeStats(1);
    }
}

void UpdateUnificationResult(CTown& town)
{
    CGameSystem& s = *town.system;
    // The change is applied only on the frame the timer reads 1, and input is accepted from frame
    // 20 on.
    if (s.sceneTimer == 1) Unify(town);
    if (s.sceneTimer >= 20 && (s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_CANCEL))) {
        SetState(town, 1);
        s.PlaySe(s.seDecide);
    }
}

// ---- screens

void DrawMenuRows(CTown& town, const char* const* labels, int rows, bool greyRowOne)
{
    CGameSystem& s = *town.system;
    const int bar = s.choiceBarL[1];
    for (int i = 0; i < rows; ++i) {
        const int y = 70 + 22 * i;
        const bool chosen = i == town.LevelUpMenuCursor;
        const int x = chosen ? -40 : -64;
        DrawGraph(x, y, bar, 1);
        if (chosen) {
            Blend(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, y, bar, 1);
            NoBlend();
        }
        const int colour = (i == 1 && greyRowOne) ? GetColor(128, 128, 128) : White();
        DrawFormatStringToHandle(x + 120, y + 2, colour, s.font16, "%s", labels[i]);
    }
}

const char* HelpLine(int cursor)
{
    // A cursor outside the menu's rows falls back to row 0's help.
    return kMenu[cursor >= 0 && cursor < kMenuRows ? cursor : 0].help;
}

// The worked character's large portrait, sliding in from the right over the first frames of
// the count screens.
void DrawWorkedPortrait(CTown& town, bool slide)
{
    const int t = town.system->sceneTimer;
    const int portrait = Worked(town).portraitL;
    // Over frames 0 to 5 the portrait moves 12 pixels left per frame from x 72 while its strength
    // rises by 40 per frame; for example, at frame 5 it is at x 12 with strength 200. From frame 6
    // on it sits at x 0 at full strength.
    if (slide && t <= 5) {
        Blend(DX_BLENDMODE_ALPHA, 40 * t);
        DrawGraph(72 - 12 * t, 0, portrait, 1);
        NoBlend();
    } else {
        DrawGraph(0, 0, portrait, 1);
    }
}

// The decrease arrow is the triangle rotated half a turn, and it is drawn a second time in
// multiply mode. The two colours swap between raising and lowering. Both arrows bob by 0 to 2
// pixels over each 30 frames, and their positions follow the digit counts of the two levels.
void DrawAdjustArrows(CTown& town, int a, int b, bool canDecrease, bool canIncrease, bool raising)
{
    CGameSystem& s = *town.system;
    const int f = s.playFrame;
    const int da = s.CountDigits(a);
    if (canDecrease) {
        if (raising) SetDrawBright(100, 200, 255);
        else SetDrawBright(255, 100, 100);
        const int x = 175 + 24 * da - (f % 30) / 10;
        s.DrawSpriteScaledRotated(x, 142, 0.4, 0.3, kPi, s.triangle, 0);
        Blend(DX_BLENDMODE_MULA, 255);
        s.DrawSpriteScaledRotated(x, 142, 0.4, 0.3, kPi, s.triangle, 0);
        NoBlend();
    }
    if (canIncrease) {
        if (raising) SetDrawBright(255, 100, 100);
        else SetDrawBright(100, 200, 255);
        const int x = 195 + 24 * da + 24 * s.CountDigits(b) + (f % 30) / 10;
        s.DrawSpriteScaledRotated(x, 142, 0.4, 0.3, 0.0, s.triangle, 0);
    }
    SetDrawBright(255, 255, 255);
}

// Shows the worked record's current experience and, under it, the amount that the chosen change
// would cost or refund.
void DrawExpPanel(CTown& town, int64_t change)
{
    CGameSystem& s = *town.system;
    Blend(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 200, town.Shrine_Lv[2], 1);
    NoBlend();
    DrawGraph(0, 200, town.Shrine_Lv[3], 1);
    s.DrawNumber(Worked(town).exp, 128, 201, DIGITS_M, 0);
    s.DrawNumber(change, 128, 232, DIGITS_M, 0);
}

// Backdrop, sides, top frame and rings of every character screen.
void DrawCharacterBackdrop(CTown& town)
{
    DrawHouseBackdrop(town, 120);
    DrawTintedSides(town);
    DrawGraph(0, 0, town.UpperAccessory, 1);
    DrawCornerRings(town);
}

// The "LEVEL UP" banner and its eight letters.
void DrawResultBanner(CTown& town)
{
    // Before frame 60 the banner is added at half strength; after that it fades by 12 per frame
    // and reaches zero at about frame 71. It grows vertically by 0.15 per frame until frame 7.
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    if (t < 60) Blend(DX_BLENDMODE_ADD, 128);
    else Blend(DX_BLENDMODE_ALPHA, 128 - 12 * (t - 60));
    s.DrawSpriteScaledRotated(400, 300, 1.0, t < 7 ? 0.15 * t : 1.0, 0.0, town.Shrine_Lv[18], 1);
    for (int k = 0; k < 8; ++k) {
        // Letters are 80 pixels apart, with an extra 40-pixel gap from the sixth letter on. Each
        // letter k slides in from 8 pixels per frame to the right until frame 3k.
        int x = 112 + 80 * k + 40 * (k / 5);
        if (t < 3 * k) x += 8 * (3 * k - t);
        Blend(DX_BLENDMODE_ALPHA, t < 60 ? 30 * (t - k) : 255 - 25 * (t - 60));
        DrawRotaGraph(x, 300, 1.0, 0.0, town.Shrine_Lv[10 + k], 1);
    }
    NoBlend();
}

void DrawLevelUpCount(CTown& town)
{
    CRosterRecord& r = Worked(town);
    const int a = r.level;
    const int b = r.level + town.LevelUpCount;
    DrawCharacterBackdrop(town);
    DrawWorkedPortrait(town, true);
    DrawNamePlate(town, a);
    DrawLevelArrowLine(town, a, b);
    DrawAdjustArrows(town, a, b, town.LevelUpCount >= 2, CanRaiseOneMore(town), true);
    // The panel's change is the cost of the chosen count of levels, counted from the current
    // level.
    DrawExpPanel(town, CPartyRoster::GetExpForLevels(r.level, town.LevelUpCount, r.expRate));
    DrawPreviewPanel(town, kLevelUpTitle);
}

void DrawLevelUpResult(CTown& town)
{
    const int t = town.system->sceneTimer;
    DrawCharacterBackdrop(town);
    DrawWorkedPortrait(town, false);
    DrawNamePlate(town, town.LevelUpLevel);
    DrawLevelArrowLine(town, town.LevelUpLevel, Worked(town).level);
    DrawPreviewPanel(town, kLevelUpTitle);
    // The darkening rises by 10 per frame to 150, then fades by 15 per frame from frame 60 and is
    // gone at frame 70, the frame on which UpdateLevelUpResult moves on.
    BlackScreen(t < 60 ? std::min(150, 10 * t) : 150 - 15 * (t - 60));
    DrawResultBanner(town);
}

void DrawLevelDown(CTown& town)
{
    CGameSystem& s = *town.system;
    CRosterRecord& r = Worked(town);
    const int t = s.sceneTimer;
    const int a = r.level;
    const int b = r.level - town.LevelUpCount;
    DrawCharacterBackdrop(town);
    DrawWorkedPortrait(town, true);
    DrawNamePlate(town, a);
    DrawLevelArrowLine(town, a, b);
    // Increase is shown while more than one level would remain, the same condition that
    // UpdateLevelDownCount's Right test uses.
    DrawAdjustArrows(town, a, b, town.LevelUpCount >= 2, town.LevelUpCount + 1 < r.level, false);
    // The change shown is the refund, counted from the target level up through the count.
    DrawExpPanel(town, CPartyRoster::GetExpForLevels(r.level - town.LevelUpCount, town.LevelUpCount, r.expRate));
    DrawPreviewPanel(town, kLevelDownTitle);
    // The confirmation overlay appears only in the result state.
    if (town.LevelUpState != 52) return;
    BlackScreen(std::min(20 * t, 160));
    DrawAlertBox(town, t, true);
    Blend(DX_BLENDMODE_ALPHA, 50 * t);
    for (int i = 0; i < 4; ++i) DrawFormatStringToHandle(128, 244 + 18 * i, White(), s.font16, "%s", kLevelDownLines[i]);
    NoBlend();
}

void DrawLevelUpAll(CTown& town)
{
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    town.FacilityBackdrop();
    // The keeper is drawn from the first character's own portrait.
    const int keeper = town.KeeperPortrait;
    // The keeper portrait is swapped only for the header call and put back straight after.
    town.KeeperPortrait = RecordOf(town, 1).portraitL;
    town.FacilityHeader();
    town.KeeperPortrait = keeper;
    DrawMenuRows(town, kLevelUpAllRows, 4, false);
    DrawTintedSides(town);
    DrawGraph(0, 0, town.UpperAccessory, 1);
    DrawFrontRowBar(*town.roster, 255, 25, 0);
    const int cursor = town.LevelUpMenuCursor;
    // The four rows behind this screen share the menu's first three help lines, and the fourth
    // row, "back", takes the menu's last help line.
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", cursor <= 2 ? HelpLine(cursor) : kMenu[6].help);

    // A LevelUpWork of 0 is the "nobody gained" flag set by UpdateLevelUpAll.
    if (town.LevelUpWork == 0) {
        BlackScreen(t <= 4 ? 30 * t : 180);
        DrawAlertBox(town, t, false);
        Blend(DX_BLENDMODE_ALPHA, 50 * t);
        DrawFormatStringToHandle(128, 244, White(), s.font16, "現在レベルアップ可能なキャラはいませんでした……。");
        DrawFormatStringToHandle(128, 262, White(), s.font16, " ");
        NoBlend();
        return;
    }
    BlackScreen(t < 5 ? 30 * t : 180);
    s.DrawSpriteScaledRotated(400, 300, 1.0, t < 6 ? 0.166 * t : 1.0, 0.0, town.Shrine_Lv[8], 0);
    Blend(DX_BLENDMODE_ALPHA, t < 7 ? 30 * t : 250);
    for (int n = kFirstCharacter; n <= kLastCharacter; ++n) {
        if (!town.roster->IsRecruited(n)) continue;
        // Characters are laid out four to a row, 190 pixels apart and 30 pixels down; for example,
        // number 1 sits at (20, 120) and number 5 at (20, 150).
        const int x = 20 + 190 * ((n - 1) % 4);
        const int y = 120 + 30 * ((n - 1) / 4);
        const char* name = RecordOf(town, n).shortName;
        if (town.LevelUpGains[n] > 0)
            DrawFormatStringToHandle(x, y, White(), s.font16, "%s：%dLvUP", name, town.LevelUpGains[n]);
        else
            DrawFormatStringToHandle(x, y, GetColor(128, 128, 128), s.font16, "%s：----", name);
    }
    NoBlend();
    DrawResultBanner(town);
    // A white additive flash fades by 4 per frame and is gone by frame 32.
    Blend(DX_BLENDMODE_ADD, 128 - 4 * t);
    DrawBox(0, 0, 800, 600, White(), 1);
    NoBlend();
}

void DrawUnification(CTown& town)
{
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    Blend(DX_BLENDMODE_ALPHA, 220);
    DrawBox(0, 256, 800, 600, GetColor(150, 25, 0), 1);
    NoBlend();
    bool lit[kFormationSlots];
    // A slot is lit when it holds a character, so empty slots are drawn in black.
    for (int slot = 0; slot < kFormationSlots; ++slot) lit[slot] = town.roster->GetFormation(slot) != 0;
    DrawFormationPanels(town, lit);
    DrawGraph(-4, 200, s.choiceBarL[1], 1);
    DrawFormatStringToHandle(16, 202, White(), s.font16, "▼指定レベル");
    s.DrawNumber(town.LevelUpLevel, 304, 177, DIGITS_L, 1);
    DrawGraph(0, 0, town.UpperAccessory, 1);
    DrawFormatStringToHandle(12, 12, White(), s.font16, "パーティのLvを何レベルに揃えるかの選択");
    // The confirmation overlay appears only in state 61, after Unify has run.
    if (town.LevelUpState != 61) return;
    BlackScreen(std::min(20 * t, 160));
    DrawAlertBox(town, t, true);
    Blend(DX_BLENDMODE_ALPHA, 50 * t);
    DrawFormatStringToHandle(128, 244, White(), s.font16, "パーティ内キャラのレベル統一を行いました！");
    DrawFormatStringToHandle(128, 262, White(), s.font16, "所持経験値量が足りないキャラは、Lv%dに到達していない場合があるので",
                             town.LevelUpLevel);
    DrawFormatStringToHandle(128, 280, White(), s.font16, "ご注意ください！");
    DrawFormatStringToHandle(128, 298, White(), s.font16, "%s", "");
    NoBlend();
}

}  // namespace

// ---- shared pieces

void SetState(CTown& town, int state)
{
    // Every state change resets the scene timer, so each screen's animation and each frame-count
    // wait counts from its own start.
    town.LevelUpState = state;
    town.system->sceneTimer = 0;
}

CRosterRecord& Worked(CTown& town)
{
    // When the chosen character has no record, the scratch record stands in for it, so callers
    // always get a reference.
    CRosterRecord* r = town.roster->GetRecord(town.LevelUpCharacter);
    return r != nullptr ? *r : *town.roster->GetRecord(kScratchRecord);
}

int HeldStep()
{
    // When both step buttons are held, button 5 wins and the step is 100; button 4 alone gives 10.
    const int held = GetJoypadInputState(DX_INPUT_KEY_PAD1);
    if (held & PAD_INPUT_5) return 100;
    if (held & PAD_INPUT_4) return 10;
    return 1;
}

int HeldStepButtonFourFirst()
{
    const int held = GetJoypadInputState(DX_INPUT_KEY_PAD1);
    if (held & PAD_INPUT_4) return 10;
    if (held & PAD_INPUT_5) return 100;
    return 1;
}

void Preview(CTown& town, int level)
{
    // LevelUpCharacter must already be set, since the character's record is copied first and only
    // then does the copy's level get overridden for the preview.
    town.roster->CopyRecord(kScratchRecord, town.LevelUpCharacter);
    town.roster->GetRecord(kScratchRecord)->level = level;
    town.roster->RecomputePreview();
}

int RunCharacterList(CTown& town)
{
    CGameSystem& s = *town.system;
    const CPartyRoster& roster = *town.roster;
    int& pos = town.LevelUpListPos;
    int& row = town.LevelUpListRow;
    // The list has two columns: the cursor's screen position pos runs across and then down, and
    // row is how far the list has scrolled, so the entry index is pos plus twice row.
    const int idx = pos + 2 * row;
    // The list answers -1 past its end, so no move leaves it.
    auto entry = [&](int i) { return GetRecruitedListEntry(roster, i); };
    if (s.IsInputPressed(INPUT_UP)) {
        if (idx >= 2 && entry(idx - 2) >= 0) {
            // Up moves the cursor within the view while it is not on the top line, and otherwise
            // scrolls the list by one row.
            if (pos >= 2) pos -= 2;
            else row -= 1;
            s.PlaySe(s.seSelect);
        }
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        if (idx <= 97 && entry(idx + 2) >= 0) {
            // Down moves the cursor down while it is on the screen positions up to 11, and
            // otherwise scrolls; the index is capped at 97 before the test.
            if (pos <= 11) pos += 2;
            else row += 1;
            s.PlaySe(s.seSelect);
        }
    } else if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
        // Left and Right both switch to the other column of the same line, whenever an entry
        // exists there.
        const int other = pos % 2 == 0 ? idx + 1 : idx - 1;
        if (entry(other) >= 0) {
            pos += pos % 2 == 0 ? 1 : -1;
            s.PlaySe(s.seSelect);
        }
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        const int c = entry(idx);
        // Only a positive character number is returned as the choice; anything else sounds an
        // error.
        if (c > 0) return c;
        s.PlaySe(s.seError);
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        // Cancelling goes back to the menu and resets the list position, so the next list starts
        // at the top.
        SetState(town, 1);
        pos = 0;
        row = 0;
        s.PlaySe(s.seCancel);
    }
    return 0;
}

void DrawCharacterList(CTown& town, int kind, int dimRule, int cursorDimRule, int cursorGlow, const char* title)
{
    CGameSystem& s = *town.system;
    CPartyRoster& roster = *town.roster;
    DrawHouseBackdrop(town, 120);
    Blend(DX_BLENDMODE_MULA, 150);
    DrawBox(0, 105, 800, 530, GetColor(180, 0, 0), 1);
    NoBlend();
    DrawTintedSides(town);
    DrawGraph(0, 0, town.UpperAccessory, 1);
    // The list is drawn from the scroll row. The entry under the cursor is then drawn again
    // additively, at 340 pixels per column and 60 pixels per line.
    DrawRecruitedList(roster, 60, 110, town.LevelUpListRow, kListRows, 1, kind, dimRule);
    const int pos = town.LevelUpListPos;
    const int idx = pos + 2 * town.LevelUpListRow;
    Blend(DX_BLENDMODE_ADD, cursorGlow);
    DrawListEntry(roster, 60 + 340 * (pos % 2), 110 + 60 * (pos / 2), GetRecruitedListEntry(roster, idx), 1, kind,
                  cursorDimRule);
    NoBlend();
    // The counter reads as the cursor's one-based index over the last recruited list index plus
    // one, with the second number placed after the first number's digits.
    const int d = s.CountDigits(idx + 1);
    s.DrawNumber(idx + 1, 46, 77, DIGITS_M, 0);
    DrawGraph(46 + 16 * d, 88, s.numberS[11], 1);
    s.DrawNumber(roster.words[Word::recruitedListLast] + 1, 54 + 16 * d, 88, DIGITS_S, 0);
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", title);
}

void DrawHouseBackdrop(CTown& town, int ringStrength)
{
    CGameSystem& s = *town.system;
    DrawBox(0, 0, 800, 600, White(), 1);
    Blend(DX_BLENDMODE_ALPHA, 85);
    s.DrawSprite(0, 0, town.GlayBack, 1, 1);
    Blend(DX_BLENDMODE_MULA, 150);
    s.DrawSprite(0, 0, town.BackGround, 1, 1);
    Blend(DX_BLENDMODE_MULA, 255);
    s.DrawSprite(0, 0, town.BackGradation, 1, 1);
    Blend(DX_BLENDMODE_ADD, 255);
    s.DrawSprite(0, 0, town.BackGradation, 1, 1);
    // The ring's strength drops as playFrame grows.
    Blend(DX_BLENDMODE_ADD, ringStrength - s.playFrame);
    s.DrawSpriteRotated(607, 283, 1.8, town.RingAngle(), town.AcsCircleL, 1, 0, 1);
    NoBlend();
}

void DrawTintedSides(CTown& town)
{
    CGameSystem& s = *town.system;
    // The side pieces are drawn tinted and then added again at 100 for a glow, and brightness is
    // reset afterwards.
    SetDrawBright(255, 25, 0);
    s.DrawSprite(0, 0, town.SideAccessory00, 1, 1);
    Blend(DX_BLENDMODE_ADD, 100);
    s.DrawSprite(0, 0, town.SideAccessory00, 1, 1);
    NoBlend();
    SetDrawBright(255, 255, 255);
}

void DrawCornerRings(CTown& town)
{
    const CGameSystem& s = *town.system;
    // The count of frames played drives both rings; the inner one turns three times as fast, in
    // the opposite direction.
    const int frames = 60 * s.playTime + s.playFrame;
    Blend(DX_BLENDMODE_ADD, 125);
    DrawRotaGraph(700, 500, 2.0, frames * kTenthDegree * 3, town.AcsCircleL, 1);
    Blend(DX_BLENDMODE_ADD, 250);
    DrawRotaGraph(700, 500, 1.0, -frames * kTenthDegree * 9, town.AcsCircleL, 1);
    NoBlend();
}

void DrawMenuScreen(CTown& town)
{
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    const bool anyone = AnyoneCanLevelUp(town);
    DrawHouseBackdrop(town, 180);
    Blend(DX_BLENDMODE_MULA, 255);
    DrawBox(0, 65, 800, 227, GetColor(200, 70, 0), 1);
    NoBlend();
    s.DrawSprite(0, 322, town.BlackStripe, 1, 1);
    town.FacilityHeader(0);
    const char* labels[kMenuRows];
    for (int i = 0; i < kMenuRows; ++i) labels[i] = kMenu[i].label;
    DrawMenuRows(town, labels, kMenuRows, !anyone);
    SetDrawBright(255, 25, 0);
    s.DrawSprite(0, 0, town.GradeAccessory, 1, 1);
    SetDrawBright(255, 255, 255);
    DrawTintedSides(town);
    DrawFrontRowBar(*town.roster, 255, 25, 0);
    DrawGraph(0, 0, town.UpperAccessory, 1);
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", HelpLine(town.LevelUpMenuCursor));
    // State 0 fades in from the darkening of 300 minus 15 per frame, state 2 darkens by 15 per
    // frame toward leaving, and state 1 draws no darkening.
    switch (town.LevelUpState) {
    case 0: BlackScreen(300 - 15 * t); break;
    case 2: BlackScreen(15 * t); break;
    case 1: break;
    default: BlackScreen(200); break;  // under the item screens
    }
}

// The given level, not the record's level, is drawn on the plate, so the result screen can show
// the old level.
void DrawNamePlate(CTown& town, int level)
{
    CGameSystem& s = *town.system;
    Blend(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 50, town.Shrine_Lv[0], 1);
    NoBlend();
    DrawGraph(0, 50, town.Shrine_Lv[1], 1);
    // The 32-pixel name is drawn with the 32-pixel font; the size calls are kept around it.
    SetFontSize(32);
    DrawFormatStringToHandle(32, 64, White(), s.font32, "%s", Worked(town).fullName);
    SetFontSize(16);
    DrawGraph(52, 140, PartyPicture(*town.roster, PIC_MINI_LV), 1);
    s.DrawNumber(level, 70, 119, DIGITS_L, 0);
}

void DrawLevelArrowLine(CTown& town, int a, int b)
{
    CGameSystem& s = *town.system;
    const int da = s.CountDigits(a);
    // Three small triangles follow the first level, then the level picture and the target level,
    // all shifted by the first level's digit count.
    for (int k = 0; k < 3; ++k) s.DrawSpriteScaledRotated(112 + 24 * da + 8 * k, 142, 0.5, 0.25, 0.0, s.triangle, 0);
    DrawGraph(160 + 24 * da, 140, PartyPicture(*town.roster, PIC_MINI_LV), 1);
    s.DrawNumber(b, 180 + 24 * da, 119, DIGITS_L, 0);
}

void DrawPreviewPanel(CTown& town, const char* title)
{
    CGameSystem& s = *town.system;
    DrawGraph(0, 472, town.Shrine_Lv[4], 1);
    // The real record's stats are drawn on the left and the scratch preview is compared against
    // them on the right.
    DrawStatBlock(*town.roster, town.LevelUpCharacter, 52, 476, 1);
    DrawStatComparison(*town.roster, kScratchRecord, town.LevelUpCharacter, 428, 476, 1);
    DrawRotaGraph(422, 520, 0.5, 0.0, s.triangle, 1);
    DrawRotaGraph(432, 520, 0.5, 0.0, s.triangle, 1);
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", title);
}

void DrawAlertBox(CTown& town, int t, bool tinted)
{
    CGameSystem& s = *town.system;
    if (tinted) SetDrawBright(255, 25, 0);
    // The box grows vertically by 0.2 per frame until frame 5; the tint is reset afterwards even
    // when none was set.
    s.DrawSpriteScaledRotated(400, 280, 1.0, t <= 4 ? 0.2 * t : 1.0, 0.0, s.alert, 0);
    SetDrawBright(255, 255, 255);
}

void DrawFormationPanels(CTown& town, const bool lit[12])
{
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const int c = town.roster->GetFormation(slot);
        // Lit slots are drawn in the house's red tint and unlit ones in black.
        if (lit[slot])
            DrawMemberPanel(*town.roster, FormationPanelX(slot), FormationPanelY(slot), c, 255, 25, 0);
        else
            DrawMemberPanel(*town.roster, FormationPanelX(slot), FormationPanelY(slot), c, 0, 0, 0);
    }
}

}  // namespace levelup

using namespace levelup;

void CTown::UpdateLevelUpHouse()
{
    CGameSystem& s = *system;
    // States advance only through the handlers below. The fade-in state 0 opens the menu at frame
    // 20, and the fade-out state 2 leaves at frame 30. Any unknown state falls back to the menu.
    switch (LevelUpState) {
    case 0:
        if (s.sceneTimer == 20) SetState(*this, 1);
        break;
    case 1: UpdateMenu(*this); break;
    case 2:
        if (s.sceneTimer == 30) Leave(*this);
        break;
    case 10: UpdateLevelUpList(*this); break;
    case 11: UpdateLevelUpCount(*this); break;
    case 12: UpdateLevelUpResult(*this); break;
    case 13:
    case 31: UpdateBonusAllocation(*this); break;
    case 20: UpdateLevelUpAll(*this); break;
    case 30: UpdateBonusList(*this); break;
    case 40:
    case 41:
    case 49: UpdateSpecialItems(*this); break;
    case 50: UpdateLevelDownList(*this); break;
    case 51: UpdateLevelDownCount(*this); break;
    case 52: UpdateLevelDownResult(*this); break;
    case 60: UpdateUnificationLevel(*this); break;
    case 61: UpdateUnificationResult(*this); break;
    default: SetState(*this, 1); break;
    }
}

void CTown::DrawLevelUpHouse()
{
    switch (LevelUpState) {
    case 0:
    case 1:
    case 2: DrawMenuScreen(*this); break;
    case 10: DrawCharacterList(*this, LIST_EXPERIENCE, DIM_CANNOT_LEVEL_UP, DIM_CANNOT_LEVEL_UP, 150,
                               "レベルアップさせるキャラの選択"); break;
    case 11: DrawLevelUpCount(*this); break;
    case 12: DrawLevelUpResult(*this); break;
    case 13:
    case 31: DrawBonusAllocation(*this); break;
    case 20: DrawLevelUpAll(*this); break;
    case 30: DrawBonusList(*this); break;
    case 40:
    case 41:
    case 49:
        // The item states draw the darkened menu first and the item screen on top of it.
        DrawMenuScreen(*this);
        DrawSpecialItems(*this);
        break;
    case 50: DrawCharacterList(*this, LIST_EXPERIENCE, DIM_LEVEL_ONE, DIM_CANNOT_LEVEL_UP, 150,
                               "レベルダウンさせるキャラの選択"); break;
    case 51:
    case 52: DrawLevelDown(*this); break;
    case 60:
    case 61: DrawUnification(*this); break;
    default: break;
    }
}
