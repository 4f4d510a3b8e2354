// The records house: the enemy compendium, shown one enemy at a time by building its battle
// unit, and the grids of the main and extra achievements.
#include <cstdio>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "party/PartyDrawing.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

// Radians in a tenth of a degree; the rings multiply it by a frame count and a speed, so at speed
// 4 and t = 10 a ring has turned 40 tenths, or 4 degrees.
constexpr double kTenthDegree = 0.001745329;
// The battle slot of the enemy shown, and the one borrowed for a moment to read a list name.
constexpr int kShownSlot = 12;
constexpr int kNameSlot = 13;
// LEFT and RIGHT in the compendium jump this many entries and stop at the ends of the list rather
// than wrapping.
constexpr int kPageStep = 23;
constexpr int kListReach = 11;  // entries drawn above and below the shown one
// Drawn in place of any name or achievement title that cannot be read or is not yet earned.
constexpr const char* kUnknown = "？？？？？？？？";

// Both tables are indexed by RecordsMenuCursor; row 3 is the only row that leaves the house.
constexpr const char* kMenuLabels[4] = {"敵図鑑の閲覧", "冒険実績一覧", "追加冒険実績一覧", "戻る"};
constexpr const char* kMenuHelp[4] = {
    "これまでに出会った敵の情報を閲覧する",
    "これまでに獲得した冒険実績を閲覧する",
    "これまでに獲得した追加冒険実績を閲覧する",
    "Velmoraに戻る",
};

// A grid: its rows, where its first row stands and the index of its first cell.
struct AchievementGrid {
    // Row count of the grid; RecordsCursorB wraps within 0..rows-1.
    int rows;
    // Screen y of the first row; each later row sits 53 pixels lower.
    int top;
    // Offset of the grid's first cell in the achievement words, so the main grid covers cells
    // 0..103 and the extra grid covers cells 110..161.
    int firstIndex;
    int plate;  // Scl_Other picture of its title
    // Screen y of the title plate.
    int plateY;
    const char* help;
};

// A cell's index is firstIndex + 13 * row + column; row 1, column 2 of the extra grid is 110 + 13
// + 2 = 125, and its drawn number is 125 - 109 = 16.
constexpr AchievementGrid kGrids[2] = {
    {8, 78, 0, 0, 48, "実績詳細の閲覧"},
    {4, 184, 110, 8, 150, "追加実績詳細の閲覧"},
};
// Both grids share this width; RecordsCursorA wraps over columns 0..12.
constexpr int kGridColumns = 13;

// A resistance shown as one mark: the first row whose bound the value does not pass.
struct ResistanceMark {
    // Mark text drawn for the resistance, in the colour r, g, b.
    const char* mark;
    int r, g, b;
    // Upper bound of this row for element stats; MarkFor picks between the two bounds by block.
    int highElement;  // stats 10..17
    int highAilment;  // stats 19..26
};

// The rows rise in bound, so the first row whose bound is not passed wins: element 50 passes 33
// but not 66 and gets the bright red ×, while ailment 50 passes 49 but not 74 and gets ○.
constexpr ResistanceMark kResistanceMarks[6] = {
    {"×", 128, 0, 0, 33, 9},
    {"×", 255, 0, 0, 66, 19},
    {"△", 255, 128, 128, 99, 29},
    {"―", 255, 255, 255, 139, 49},
    {"○", 180, 255, 255, 199, 74},
    {"◎", 100, 255, 255, 299, 99},
};
// Used for negative values and for values past the last bound (over 299 for elements, over 99 for
// ailments); its own bounds are never read.
constexpr ResistanceMark kBeyondMarks = {"★", 0, 255, 255, 0, 0};

// Picks a row by a linear scan that uses the element bounds or the ailment bounds.
const ResistanceMark& MarkFor(int value, bool ailment)
{
    if (value < 0) return kBeyondMarks;
    for (const ResistanceMark& m : kResistanceMarks) {
        if (value <= (ailment ? m.highAilment : m.highElement)) return m;
    }
    return kBeyondMarks;
}

// Clamps a blend strength into 0..255, so fade formulas can run past either end; 300 - 15 * t
// stays fully black until t = 3.
int Strength(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

const char* OrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

// Keeps an achievement state in 0..2 so that it can index the three icon pictures and the two
// number-fade tables.
int ClampState(int state)
{
    return state < 0 ? 0 : state > 2 ? 2 : state;
}

// Right-aligns the text at x = right by measuring it with the same font handle first.
void DrawRight(int right, int y, int font, const char* text)
{
    const int width = GetDrawFormatStringWidthToHandle(font, "%s", text);
    DrawFormatStringToHandle(right - width, y, GetColor(255, 255, 255), font, "%s", text);
}

}  // namespace

// Compacts every enemy id with a count of at least 1 into the list in rising id order: counts 0,
// 3, 0, 1 for ids 0..3 give entries [1,3] and [3,1] with DefeatedEnemyLast = 1, and no counted id
// leaves it at -1.
void CTown::BuildDefeatedEnemyList()
{
    // The whole list is zeroed first, so entries past the new last one hold nothing from an
    // earlier build.
    for (auto& pair : DefeatedEnemyList) pair[0] = pair[1] = 0;
    DefeatedEnemyLast = -1;
    // Resets the cursor because the old index may lie past the end of the new list.
    RecordsCursorA = 0;
    for (int id = 0; id < kDefeatedListSize; ++id) {
        const int count = roster->words[Word::DefeatCounts + id];
        // Negative counts are skipped along with zero.
        if (count < 1) continue;
        DefeatedEnemyLast += 1;
        DefeatedEnemyList[DefeatedEnemyLast][0] = id;
        DefeatedEnemyList[DefeatedEnemyLast][1] = count;
    }
}

namespace {

// Null when there is no labyrinth; each slot helper below returns early or skips its work on null.
CBattleManager* Battle(const CTown& town)
{
    return town.labyrinth != nullptr ? town.labyrinth->battle : nullptr;
}

// Nulls the slot after deleting its unit, so a second clear of the same slot deletes nothing
// again.
void ClearSlot(CBattleManager* battle, int slot)
{
    if (battle == nullptr) return;
    DeleteUnit(battle->units[slot]);
    battle->units[slot] = nullptr;
}

// Builds the entry under the cursor into the shown slot; an id without a class leaves it empty.
void ShowCurrentEnemy(CTown& town)
{
    CBattleManager* battle = Battle(town);
    if (battle == nullptr) return;
    // The old unit goes before the range check, so an out-of-range cursor leaves the slot empty
    // and the drawing falls back to the placeholder name.
    ClearSlot(battle, kShownSlot);
    const int a = town.RecordsCursorA;
    if (a < 0 || a > town.DefeatedEnemyLast) return;
    battle->CreateEnemy(kShownSlot, town.DefeatedEnemyList[a][0], 1);
}

}  // namespace

// ---- Logic

void CTown::UpdateRecordsHouse()
{
    // States: 0 fades in for 20 frames, 1 is the menu, 2 fades out for 30 frames and leaves, 10 is
    // the compendium, and 20 and 30 are the main and extra grids.
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    switch (RecordsState) {
    case 0:
        // The draw side fades from 300 - 15 * t, which reaches 0 at t = 20, the frame on which the
        // menu takes input.
        if (t == 20) {
            s.sceneTimer = 0;
            RecordsState = 1;
        }
        break;
    case 1:
        if (s.IsInputPressed(INPUT_UP)) {
            // Both directions wrap between rows 0 and 3.
            RecordsMenuCursor = RecordsMenuCursor <= 0 ? 3 : RecordsMenuCursor - 1;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DOWN)) {
            RecordsMenuCursor = RecordsMenuCursor >= 3 ? 0 : RecordsMenuCursor + 1;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DECIDE) && RecordsMenuCursor == 3) {
            RecordsState = 2;
            s.sceneTimer = 0;
            s.PlaySe(s.seCancel);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            if (RecordsMenuCursor == 0) {
                // Battles won but no enemy counted (a damaged or edited save) has nothing to show.
                BuildDefeatedEnemyList();
                // The list is rebuilt on every entry, and the compendium stays shut with an error
                // sound if no battle was won or no enemy was counted.
                if (roster->words[Word::battlesWon] == 0 || DefeatedEnemyLast < 0) {
                    s.PlaySe(s.seError);
                    break;
                }
            }
            if (RecordsMenuCursor < 0 || RecordsMenuCursor > 2) RecordsMenuCursor = 0;
            // Row 0 opens state 10, row 1 state 20 and row 2 state 30.
            RecordsState = 10 * (RecordsMenuCursor + 1);
            RecordsFrames = 0;
            s.sceneTimer = 0;
            s.PlaySe(s.seDecide);
            // The compendium opens on its first entry with that enemy's unit already built.
            if (RecordsState == 10) {
                RecordsCursorA = 0;
                ShowCurrentEnemy(*this);
            }
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            RecordsState = 2;
            s.sceneTimer = 0;
            s.PlaySe(s.seCancel);
        }
        break;
    case 2:
        // The black from 15 * t is full by t = 17, so the place is left under a covered screen.
        if (t == 30) {
            RecordsState = 0;
            RecordsMenuCursor = 0;
            LeavePlace();
        }
        break;
    case 10: {
        // The entry check keeps last at 0 or above while in this state.
        const int last = DefeatedEnemyLast;
        int moved = 1;
        // UP and DOWN wrap, and the page keys clamp: with last = 30 and the cursor at 20, RIGHT
        // gives 43, which is over 30, so 30; from 10, LEFT gives -13, so 0.
        if (s.IsInputPressed(INPUT_UP)) RecordsCursorA = RecordsCursorA <= 0 ? last : RecordsCursorA - 1;
        else if (s.IsInputPressed(INPUT_DOWN)) RecordsCursorA = RecordsCursorA >= last ? 0 : RecordsCursorA + 1;
        else if (s.IsInputPressed(INPUT_RIGHT)) RecordsCursorA = RecordsCursorA + kPageStep > last ? last : RecordsCursorA + kPageStep;
        else if (s.IsInputPressed(INPUT_LEFT)) RecordsCursorA = RecordsCursorA - kPageStep < 0 ? 0 : RecordsCursorA - kPageStep;
        else moved = 0;
        if (moved) {
            if (RecordsCursorA < 0) RecordsCursorA = 0;
            // The shown unit is rebuilt only when the cursor moved.
            ShowCurrentEnemy(*this);
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            s.sceneTimer = 0;
            RecordsCursorA = 0;
            RecordsState = 1;
            // Leaving empties the shown slot so no compendium unit stays in the battle.
            ClearSlot(Battle(*this), kShownSlot);
            s.PlaySe(s.seCancel);
        }
        break;
    }
    case 20:
    case 30: {
        // Counts the frames spent in the grid; it drives the pop-in and the cursor ring's pulse
        // and is reset on entry and exit.
        RecordsFrames += 1;
        const AchievementGrid& g = kGrids[RecordsState == 30 ? 1 : 0];
        int moved = 1;
        // RecordsCursorA doubles as the grid column here and as the list index in the compendium;
        // both exits reset it to 0.
        if (s.IsInputPressed(INPUT_UP)) RecordsCursorB = RecordsCursorB <= 0 ? g.rows - 1 : RecordsCursorB - 1;
        else if (s.IsInputPressed(INPUT_DOWN)) RecordsCursorB = RecordsCursorB >= g.rows - 1 ? 0 : RecordsCursorB + 1;
        else if (s.IsInputPressed(INPUT_RIGHT)) RecordsCursorA = RecordsCursorA >= kGridColumns - 1 ? 0 : RecordsCursorA + 1;
        else if (s.IsInputPressed(INPUT_LEFT)) RecordsCursorA = RecordsCursorA <= 0 ? kGridColumns - 1 : RecordsCursorA - 1;
        else moved = 0;
        if (moved) {
            // Looking at an earned cell takes its new tag away for good.
            int& unseen = roster->words[Word::achievementSeen + g.firstIndex + kGridColumns * RecordsCursorB + RecordsCursorA];
            // Only the value 1 is cleared; any other value of the seen word is left untouched.
            if (unseen == 1) unseen = 0;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            RecordsState = 1;
            RecordsFrames = 0;
            s.sceneTimer = 0;
            RecordsCursorA = 0;
            RecordsCursorB = 0;
            s.PlaySe(s.seCancel);
        }
        break;
    }
    // Any unknown state falls back to the fade-in.
    default: RecordsState = 0; break;
    }
}

// ---- Drawing

namespace {

// The selected row is pushed 24 pixels right and drawn a second time with additive blending to
// brighten it; rows are 22 pixels apart from y = 70.
void DrawMenuRows(CTown& town)
{
    CGameSystem& s = *town.system;
    for (int r = 0; r < 4; ++r) {
        const int x = r == town.RecordsMenuCursor ? -40 : -64;
        const int y = 70 + 22 * r;
        DrawGraph(x, y, s.choiceBarL[5], 1);
        if (r == town.RecordsMenuCursor) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, y, s.choiceBarL[5], 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        DrawFormatStringToHandle(x + 120, y + 2, GetColor(255, 255, 255), s.font16, "%s", kMenuLabels[r]);
    }
}

// The blue accessories and the front row; the grids leave out the grade band.
void DrawAccessories(CTown& town, bool withGrade)
{
    CGameSystem& s = *town.system;
    // The tint covers only the sprites that follow and is reset to white before the front row bar,
    // which takes its own colour.
    SetDrawBright(0, 150, 255);
    if (withGrade) s.DrawSprite(0, 0, town.GradeAccessory, 1, 1);
    s.DrawSprite(0, 0, town.SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    s.DrawSprite(0, 0, town.SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    DrawFrontRowBar(*town.roster, 0, 150, 255);
}

void DrawHelp(CTown& town, const char* text)
{
    DrawFormatStringToHandle(12, 12, GetColor(255, 255, 255), town.system->font16, "%s", text);
}

void DrawBlack(int alpha)
{
    // The strength is clamped, so callers may pass values below 0 or over 255.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(alpha));
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// The name of list entry `index`, read from a unit built for the moment in the borrowed slot.
void DrawListName(CTown& town, int index, int y)
{
    CBattleManager* battle = Battle(town);
    const char* name = kUnknown;
    // The name stays the placeholder when there is no battle or no unit comes back for the slot.
    if (battle != nullptr) battle->CreateEnemy(kNameSlot, town.DefeatedEnemyList[index][0], 0);
    const CUnit* unit = battle != nullptr ? battle->GetUnit(kNameSlot) : nullptr;
    if (unit != nullptr) name = unit->name;
    DrawFormatStringToHandle(32, y + 2, GetColor(150, 150, 150), town.system->font16, "%s", name);
    // The slot is cleared only after the name is drawn, since the name is read from the unit's own
    // storage; each list row builds and deletes its own unit.
    ClearSlot(battle, kNameSlot);
}

void DrawShownEnemy(CTown& town, const CUnit* unit, int t)
{
    CGameSystem& s = *town.system;
    const unsigned white = GetColor(255, 255, 255);

    // The portrait and panel fade in at 40 per frame, at full strength from t = 7.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(40 * t));
    if (unit != nullptr) DrawRotaGraph(565, 270, 1.0, 0.0, unit->sprite, 1, 0);
    DrawGraph(326, 0, town.Scl_Other[7], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    // With no unit only the placeholder name is drawn; no stats appear.
    if (unit == nullptr) {
        DrawRight(780, 50, s.font16, kUnknown);
        return;
    }
    char line[192];
    // snprintf cuts a long name to fit the 192-byte line.
    snprintf(line, sizeof line, "Lv%d　%s", unit->level, unit->name);
    DrawRight(780, 50, s.font16, line);
    snprintf(line, sizeof line, "HP %lld", static_cast<long long>(unit->stats[0]));
    DrawRight(770, 80, s.font16, line);

    // Race icons sit seven to a row and are greyed where the unit lacks that race; brightness is
    // restored after each icon.
    for (int i = 0; i < kRaceCount; ++i) {
        if (unit->raceFlags[i] == 0) SetDrawBright(100, 100, 100);
        DrawGraph(426 + 48 * (i % 7), 358 + 19 * (i / 7), town.Scl_KindName[i], 1);
        SetDrawBright(255, 255, 255);
    }

    // Eight resistances in a 4 by 2 block per kind: stats 10..17 in the upper block and stats
    // 19..26 in the lower one.
    for (int i = 0; i < 8; ++i) {
        const int x = 466 + 84 * (i % 4);
        const int rows[2] = {410 + 24 * (i / 4), 464 + 24 * (i / 4)};
        for (int block = 0; block < 2; ++block) {
            // Only the low 32 bits of the stat are read, as a signed number, so a stat with its
            // top bit set reaches MarkFor as negative and gets the star mark.
            const int value = static_cast<int32_t>(static_cast<uint32_t>(unit->stats[(block == 0 ? 10 : 19) + i]));
            const ResistanceMark& m = MarkFor(value, block == 1);
            DrawFormatStringToHandle(x, rows[block], GetColor(m.r, m.g, m.b), s.font16, "%s", m.mark);
        }
    }

    const CItemDatabase& items = *town.roster->items;
    // Slots with item id 0 are skipped; the rest go in two columns of four, and a chance of 1234
    // prints as 12.3％.
    for (int i = 0; i < kDropSlots; ++i) {
        const DropSlot& d = unit->drops[i];
        if (d.itemId == 0) continue;
        DrawFormatStringToHandle(344 + 240 * (i / 4), 524 + 17 * (i % 4), white, s.font16, "%s…%d.%d％",
                                 OrEmpty(items.GetName(d.itemId)), d.chance / 100, d.chance % 100 / 10);
    }
}

void DrawCompendium(CTown& town)
{
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    // The place name slides in from x = 60 to 0 by 2 pixels a frame while fading at 8 per frame.
    const int k = town.frameCounter;
    CBattleManager* battle = Battle(town);
    const CUnit* shown = battle != nullptr ? battle->GetUnit(kShownSlot) : nullptr;

    town.FacilityBackdrop();
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 65, town.CursorBack, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    s.DrawSprite(382, 63, town.CirclePanorama[5], 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(8 * k));
    s.DrawSprite(s.Max(0, 60 - 2 * k), 0, town.LocationName, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawMenuRows(town);
    DrawAccessories(town, true);
    // The black is capped at 240, so the menu behind the list stays faintly visible.
    DrawBlack(s.Min(240, 40 * t));

    const int a = town.RecordsCursorA;
    // Up to 23 rows centred on y = 300; indexes off either end are skipped, so with the cursor at
    // 0 only the rows from the centre down appear.
    for (int d = -kListReach; d <= kListReach; ++d) {
        const int index = a + d;
        if (index < 0 || index > town.DefeatedEnemyLast) continue;
        const int y = 300 + 22 * d;
        DrawGraph(24, y, s.choiceBarL[5], 1);
        // Rows away from the centre build a unit just for their name; the centre row reads the
        // already shown unit and gets the second, highlighted bar.
        if (d != 0) {
            DrawListName(town, index, y);
            continue;
        }
        DrawGraph(24, y, s.choiceBarL[4], 1);
        DrawFormatStringToHandle(32, y + 2, GetColor(255, 255, 255), s.font16, "%s",
                                 shown != nullptr ? shown->name : kUnknown);
    }

    DrawGraph(323, 0, town.Scl_Other[6], 1);
    // Two rings turn in opposite directions at 4 tenths of a degree per frame, the second one
    // larger, lower and drawn additively.
    s.DrawSpriteTransformed(565, 270, 1.0, 0.33, t * kTenthDegree * 4, town.AcsCircleS, 0);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 128);
    s.DrawSpriteTransformed(565, 276, 1.2, 0.4, -t * kTenthDegree * 4, town.AcsCircleS, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawShownEnemy(town, shown, t);

    s.DrawSprite(0, 0, town.UpperAccessory, 1, 1);
    DrawHelp(town, kMenuHelp[0]);
}

void DrawGrid(CTown& town)
{
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    const int c = town.RecordsFrames;
    const bool extra = town.RecordsState == 30;
    const AchievementGrid& g = kGrids[extra ? 1 : 0];
    const int32_t* words = town.roster->words;
    const bool opening = c < 7;

    town.FacilityBackdrop();
    // The header portrait comes from roster record 4, and 0 is passed when that record is missing.
    const CRosterRecord* keeper = town.roster->GetRecord(4);
    town.FacilityHeaderWith(town.CirclePanorama[1], keeper != nullptr ? keeper->portraitL : 0);
    DrawMenuRows(town);
    DrawAccessories(town, false);
    DrawBlack(210);

    SetDrawBright(150, 200, 255);
    // Frames of play time, at 60 frames to each playTime unit; the two large rings turn at 3 and
    // -9 tenths of a degree per frame.
    const int u = s.playFrame + 60 * s.playTime;
    SetDrawBlendMode(DX_BLENDMODE_ADD, 250);
    DrawRotaGraph(700, 500, 2.0, u * kTenthDegree * 3, town.AcsCircleL, 1, 0);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 150);
    DrawRotaGraph(700, 500, 1.0, -u * kTenthDegree * 9, town.AcsCircleL, 1, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);

    // The title plate fades in while t < 10 and is drawn without blending from then on.
    if (t < 10) SetDrawBlendMode(DX_BLENDMODE_ALPHA, 50 * t);
    s.DrawSprite(0, g.plateY, town.Scl_Other[g.plate], 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    // The cells pop in turning over the first frames; the number fades in by its state.
    static constexpr int kNumberRise[3] = {16, 22, 32};
    // The fading numbers reach these full strengths after the opening frames, one per state.
    static constexpr int kNumberFull[3] = {128, 180, 255};
    for (int i = 0; i < g.rows; ++i) {
        for (int j = 0; j < kGridColumns; ++j) {
            const int n = g.firstIndex + kGridColumns * i + j;
            const int x = 72 + 54 * j;
            const int y = g.top + 53 * i;
            const int state = ClampState(words[Word::achievementStates + n]);
            // Main cells from 93 up get a blue tint, and extra cells from 154 up get a darker tint
            // than the rest of the extra grid.
            if (!extra && n >= 93) SetDrawBright(128, 128, 255);
            if (extra) SetDrawBright(n >= 154 ? 128 : 255, n >= 154 ? 64 : 160, n >= 154 ? 200 : 255);
            // State 0, 1 or 2 selects picture 1, 2 or 3.
            const int icon = town.Scl_Other[1 + state];
            // Popping in, the icon scales by 0.166 per frame and turns from -1.2 radians, so at c
            // = 6 it is at about full size and turned 0.
            if (opening) s.DrawSpriteRotated(x, y, c * 0.166, c * 0.2 - 1.2, icon, 1, 0, 1);
            else s.DrawSpriteRotated(x, y, 1.0, 0.0, icon, 1, 0, 1);
            SetDrawBright(255, 255, 255);
            // The new tag marks cells whose seen word is 1, fading in at 32 per frame during the
            // opening.
            if (words[Word::achievementSeen + n] == 1) {
                SetDrawBlendMode(DX_BLENDMODE_ALPHA, opening ? Strength(32 * c) : 255);
                DrawGraph(x + 4, y - 30, town.Scl_Other[5], 1);
            }
            // Numbers fade at their state's rate, so a state-2 cell at c = 6 draws at 192; states
            // 0 and 1 are then drawn black.
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, opening ? Strength(kNumberRise[state] * c) : kNumberFull[state]);
            if (state < 2) SetDrawBright(0, 0, 0);
            // Extra cells are numbered from 1 (n = 110 shows 1); state-0 cells use the small
            // digits, set 20 pixels left of the centre instead of 30.
            s.DrawNumber(extra ? n - 109 : n + 1, state == 0 ? x - 20 : x - 30, y, state == 0 ? DIGITS_S : DIGITS_M, 0);
            SetDrawBright(255, 255, 255);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
    }

    // The cursor ring, its brightness swinging back and forth every 50 frames.
    const int phase = c % 50;
    // The colour rises for 50 frames and then falls for 50: c = 25 gives (175, 200, 255) on the
    // way up, and c = 75 gives the same on the way down.
    if ((c / 50) % 2 == 0) SetDrawBright(100 + 3 * phase, 150 + 2 * phase, 255);
    else SetDrawBright(250 - 3 * phase, 250 - 2 * phase, 255);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    const int cx = 72 + 54 * town.RecordsCursorA;
    const int cy = g.top + 53 * town.RecordsCursorB;
    // The ring is a quarter of the icon's size; after the opening it spins by 0.04 radians per
    // frame.
    if (opening) s.DrawSpriteRotated(cx, cy, c * 0.166 / 4, c * 0.2 - 1.2, town.AcsCircleS, 1, 0, 1);
    else s.DrawSpriteRotated(cx, cy, 0.25, (c - 7) * 0.04, town.AcsCircleS, 1, 0, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);

    // The cell under the cursor supplies the details line: a placeholder for state 0, a greyed
    // name for state 1, and a text call that is also handed the state.
    const int n = g.firstIndex + kGridColumns * town.RecordsCursorB + town.RecordsCursorA;
    const int state = ClampState(words[Word::achievementStates + n]);
    DrawGraph(0, 492, town.Scl_Other[4], 1);
    if (state == 0) {
        DrawFormatStringToHandle(10, 496, GetColor(128, 128, 128), s.font16, "%s", kUnknown);
    } else {
        if (state == 1) SetDrawBright(128, 128, 128);
        if (extra) town.DrawExtraAchievementName(10, 496, n);
        else town.DrawAchievementName(10, 496, n);
        SetDrawBright(255, 255, 255);
    }
    s.DrawSprite(0, 0, town.UpperAccessory, 1, 1);
    if (extra) town.DrawExtraAchievementText(20, 514, n, state);
    else town.DrawAchievementText(20, 514, n, state);
    DrawHelp(town, g.help);
}

}  // namespace

// The menu states share one screen drawn under a fade; the compendium and the grids draw their own
// screens, and unknown states draw nothing.
void CTown::DrawRecordsHouse()
{
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    switch (RecordsState) {
    case 0:
    case 1:
    case 2:
        FacilityBackdrop();
        FacilityHeader();
        DrawMenuRows(*this);
        DrawAccessories(*this, true);
        s.DrawSprite(0, 0, UpperAccessory, 1, 1);
        // The help index is guarded, so a cursor outside 0..3 shows row 0's help.
        DrawHelp(*this, kMenuHelp[RecordsMenuCursor >= 0 && RecordsMenuCursor <= 3 ? RecordsMenuCursor : 0]);
        // Fade-in from clamped black (300 at t = 0) to clear at t = 20; the fade-out reaches full
        // black at t = 17.
        if (RecordsState == 0) DrawBlack(300 - 15 * t);
        if (RecordsState == 2) DrawBlack(15 * t);
        break;
    case 10: DrawCompendium(*this); break;
    case 20:
    case 30: DrawGrid(*this); break;
    default: break;
    }
}
