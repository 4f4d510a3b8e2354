// The legibility check's tour, early (a new game) and late (levels in the tens of thousands,
// dozens of companions, earned achievements, full slots, seven-digit money): every word on every
// screen it visits is judged, and the findings are written with a crop of each to
// testrun/legibility/<run>/. A finding the table below does not explain fails the test, and so
// does a row of the table that is no longer found.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "KitTest.h"
#include "tests/legibility/Judge.h"
#include "tests/legibility/Looker.h"
#include "tests/legibility/Tour.h"
#include "tests/legibility/TourParts.h"
#include "tests/party/PartyTestSupport.h"

namespace {

using legibility::COVERED;
using legibility::CROSSED;
using legibility::CUT;
using legibility::FAINT;

// One fixed seed is shared by both tours and passed to RunTour on each run, so the early and the
// late tour start from the same seed every time the test runs.
constexpr uint32_t kTourSeed = 20261216;

// Findings the screens' own drawing makes and no placeholder can mend, with the runs that find
// them. Each names its screen (by its start) and its word ('#' for digits). A faint row gives the
// lowest contrast it excuses, the figure its reason states: a word found fainter is unexplained.
// The reasons several rows give are named once.
constexpr const char* kCursorOverRow =
    "the list's cursor is a box drawn over the chosen row: its border lies over the words' outline along "
    "their feet";
// Used by the row for the equipment list's remove entry, a CROSSED row. Like the other CROSSED and
// COVERED rows, it gives no contrast figure.
constexpr const char* kCursorOneCell =
    "the list's cursor is a box the size of one cell, and the remove row spans two: its edge runs down "
    "the row's words";
// The reason's figure 1.04:1 is the number its FAINT row gives. The same logo also has a COVERED
// row, which uses the next reason.
constexpr const char* kLogoShadow =
    "the logo's shadow: the logo is drawn first black (brightness 0) at strength 100, 12 px lower and a "
    "twentieth larger, and the logo itself over it; the name in the shadow reads 1.04:1, whatever lies "
    "under it";
constexpr const char* kLogoOverShadow =
    "the logo's shadow: the logo itself is drawn over it, 12 px higher and a twentieth smaller, and "
    "covers a third of the shadow's letters";
// The row that uses it is the only one to give a rectangle, {778, 584, 800, 600}, for the corner
// the reason names. It excuses 2.74, the outline figure; 2.87 is a drawing that was tried and is
// not in use.
constexpr const char* kFrameRateOnBand =
    "the frame rate in the screen's corner lies over the result screen's white band: the small digit sheet's "
    "thin outline reads 2.74:1 (drawn with a full-strength outline it still read 2.87:1)";
// Two CUT rows share this reason, on the achievement grid and on the reward box. Both are late
// only, since the rows only overflow when many rewards are earned.
constexpr const char* kRewardRows =
    "the reward box lists every reward of what was earned at once, a row each: a late game's many run "
    "past the window's foot";
// The FAINT row for ？？？？？？？？ excuses 1.01, the low end of the range. A word read at 1.00:1 would
// be unexplained.
constexpr const char* kPreviewNeverFound =
    "while a category is chosen the list is a preview drawn at strength 64, and an item never found is "
    "greyed in it: 1.01:1 to 1.04:1 as seen";
// Only a late tour has the ×# counts over the panels, so its row names "late" alone and excuses
// 1.26.
constexpr const char* kPreviewOverPanels =
    "while a category is chosen the list is a preview drawn at strength 64 over the veiled member panels: "
    "1.26:1 to 1.34:1 as seen";
constexpr const char* kPreviewPageCount =
    "while a category is chosen the list of two pages is a preview drawn at strength 64, its page count "
    "with it: 1.07:1 as seen";
// Three rows use this reason, each with its own word's figure: "#" 1.26, ページ 1.22, and メイン装備#
// 1.36, the low end of the names' 1.36 to 1.45. A name found at 1.35 would fail the test.
constexpr const char* kPreviewPages =
    "while a category is chosen the list of two pages is a preview drawn at strength 64: as seen, its "
    "ページ reads 1.22:1, the page's number 1.26:1 and the names 1.36:1 to 1.45:1, at most 1.49:1 even on "
    "black";
// Eight rows share this reason on the "camp/options row " screens. Each gives the figure the
// reason states for its word: 1.33 for アイテム, 1.40 for each of the four words grouped together, and
// 1.29 for ×.
constexpr const char* kCampMenuBehindOptions =
    "while an options row is chosen the camp menu stands behind it at brightness 80: white at 80 reads, as "
    "seen with the screen effect, 1.33:1 (アイテム), 1.35:1 (装備変更), 1.37:1 (ステータス) and 1.40:1 "
    "(脱出, 隊列, スキル習得, 休息), its close mark × 1.29:1, at most 1.30:1 to 1.42:1 even on black";
// The four title rows each excuse their own word's figure. ロード's row names a different screen
// start, "title/menu after play", and a different picture from the other three.
constexpr const char* kTitleUnchosen =
    "the title draws its unchosen entries at brightness 80: white at 80 reads, as seen with the screen "
    "effect, 1.28:1 (オプション), 1.30:1 (ニューゲーム), 1.31:1 (終了) and 1.32:1 (ロード), at most 1.30:1 "
    "to 1.34:1 even on black";
// Three rows use this reason: the items list at 1.70, and the equipment list and the shop's sell
// screen at 1.71, matching the two low figures in the text.
constexpr const char* kNeverFound =
    "an item never found is written in grey (100,100,100): with the screen effect it reads 1.70:1 (the items "
    "list) or 1.71:1 (the equipment list, the shop) to 1.78:1, at most 1.87:1 even on black";
// The equipment slots row excuses 1.60 and the status page row 1.63. Both judge the same word,
// -未装備-.
constexpr const char* kEmptySlot =
    "an empty slot is written in grey (100,100,100): with the screen effect it reads 1.60:1 (the equipment "
    "slots) or 1.63:1 (the status page) to 1.80:1, at most 1.93:1 even on black";
constexpr const char* kSubclassNotLearned =
    "a subclass not learned is written in grey (100,100,100): with the screen effect it reads 1.75:1, at "
    "most 1.82:1 even on black";
// Its row adds 0x505050 after the figure 1.34. That is the reason's grey (80,80,80) written as one
// colour, with each of its three bytes 0x50 = 80.
constexpr const char* kLockedAbility =
    "a locked ability is written in grey (80,80,80) on a bar of (14,20,24): with the screen effect it "
    "reads 1.34:1 against the bar right round its strokes, at most 1.44:1 even on black";
constexpr const char* kNeverSaved =
    "a slot never saved is drawn at strength 64, chosen or not: on the column's light base its name "
    "reads 1.84:1 to 1.89:1 as seen, at most 2.20:1 to 2.27:1 even on black";
// The title's load list uses this reason in its own row, for the early run only, at 1.63.
constexpr const char* kNeverSavedChosen =
    "a slot never saved is drawn at strength 64, chosen or not: where the chosen column's light is added "
    "over it, its name reads 1.50:1 in the save house and 1.63:1 on the title as seen";
// Four rows use this reason, one for each of Lv (1.43), 隊列中 (1.73), names (1.98) and levels
// (1.99). The name and level rows are late only. The 06080A plate it mentions is not drawn.
constexpr const char* kFormationListFaded =
    "while a formation slot is being chosen the party house draws its whole list at strength 100, whoever "
    "is in the formation: as seen, Lv reads 1.43:1, 隊列中 1.73:1, the names 1.98:1 and the levels 1.99:1, "
    "at most 1.45:1 to 2.06:1 on black (a near-black plate, 06080A, was tried: 1.84:1 to 1.92:1, the soft "
    "focus darkening the thin strokes)";
// The early row judges Lv# at 1.93 and the late row 名# at 1.98, each at the figure the reason
// gives for that word.
constexpr const char* kFormationGridFaded =
    "while a formation slot is being filled the party house draws the formation grid at strength 100: as "
    "seen, its members' levels read 1.93:1 and their names 1.98:1, at most 1.98:1 to 2.05:1 on black";
// Three rows, one for each of the pictures Result09 to Result11, excuse % at 1.74, 1.75 and 1.74.
// That covers the reason's 1.74 to 1.75 range across the three.
constexpr const char* kBonusNotEarned =
    "a bonus not earned is written at brightness 128: its % in the small digit sheet reads 1.74:1 to "
    "1.75:1 as seen, at most 1.82:1 even on black (drawn as large as its cell, 1.77:1)";
constexpr const char* kRaceNotItsOwn =
    "the compendium draws the races the shown enemy does not belong to at brightness 100: 1.51:1 to 1.59:1 "
    "as seen, at most 1.64:1 even on black";
constexpr const char* kWeaknessRed =
    "the compendium marks a weakness with a pure red (255,0,0) cross: 2.71:1 to 2.75:1 as seen, at most "
    "2.85:1 even on black";
// Its row excuses 2.53, the lowest of the as-seen 2.53 to 2.90, for the "#" figures on the
// level-down heading.
constexpr const char* kFallingStats =
    "the level-down preview writes the stats a lost level lowers tinted red (brightness 255,100,100): "
    "2.53:1 to 2.90:1 as seen, at most 2.70:1 to 3.07:1 even on black";
// The row for an unearned achievement's number runs in both tours at 1.68. The revealed one below
// is late only, at 1.82. The F4F2EE tile in the text is one that was tried, not the one drawn.
constexpr const char* kUnearnedViolet =
    "the grid tints its last row violet (128,64,200) and writes an unearned achievement's number black at "
    "strength 128: 1.68:1 to 1.72:1 as seen (on the lighter tile F4F2EE, which leaves the cursor's added "
    "ring too little light to show, 1.77:1 to 1.79:1)";
constexpr const char* kRevealedViolet =
    "the grid tints its last row violet (128,64,200) and writes a revealed achievement's number black at "
    "strength 180: 1.82:1 to 1.86:1 as seen (even on a white tile, 1.98:1)";
// The three CROSSED rows for L, V and P are all late only, because the reason depends on forty
// members.
constexpr const char* kBannerOverList =
    "the LEVEL UP banner's letters stand over the list of what each member gained: with forty members its "
    "rows of names run behind V, L and P";
// The same reason serves two screens, the save house's and the field's awakening exchange, both
// late and both at 1.90.
constexpr const char* kGreyedHeldCount =
    "the exchange writes the row of an item the party cannot pay for at brightness 128, the count it holds "
    "with it: the small digits' thin strokes, softened by the screen effect, read 1.90:1, at most 2.04:1 "
    "even on black";
constexpr const char* kLockedSkillVeiled =
    "a locked skill's name, written grey (128,128,128), lies under the 未解放 plate the list lays over it: "
    "seen through it, it reads 1.14:1 to 1.15:1 against the plate right round its strokes";
// The skill menu's white スキル is excused at 2.58. The two colours named at the end, 517B41 and
// 5F8C4C, are bars that were tried, not the one in use.
constexpr const char* kChosenCommandWhite =
    "the command menu writes the chosen command darkened (brightness 50) on its bar and the skill list "
    "writes it white on the same bar: the bar is light enough for the dark word, read every turn; the "
    "white one reads 2.58:1 as seen by its dark outline (517B41 gave the dark word 2.42:1 to 2.54:1, "
    "5F8C4C the white one 2.89:1)";
// The ？ row runs early and late at 2.07, the low end of its range. The ・ row is late only at 2.04.
constexpr const char* kMarkViolet =
    "the grid tints its last row violet (128,64,200): a dark mark on a light tile reads, as seen, 2.04:1 "
    "(the ・ of a revealed one) and 2.07:1 to 2.17:1 (the ？ of an unearned one), the tile's light the "
    "tint leaves too dim for 3:1";
// The MP maximum "/#" is excused at 2.15 in both tours. A late member's HP "#" has its own late
// row at 2.63.
constexpr const char* kRingOverFigures =
    "the picker's ring of light, added over the first pick's panel, lies round its HP and MP figures: the "
    "small MP maximum after its slash reads 2.15:1 to 2.21:1 as seen with the light right round its "
    "strokes, a late member's HP 2.63:1; the ring's band holds its full light so that drawn small round a "
    "grid's chosen tile it shows (a light peaking in one circle left the maximum 2.86:1 and the tile unmarked)";
// The overlap is the gap between the figures: ink reaching x 651 against a count starting at x 641
// leaves 10 px shared. Its COVERED row is late only, where counts reach five digits.
constexpr const char* kRemnantCount =
    "the count is right-aligned at a fixed place, 24 px a digit: from five digits (x 641) it runs into "
    "its caption (ink to x 651), the game's own text, which no picture places";

// Its CROSSED row sits first in the table and matches any screen starting "battle/1 enemy/". Of
// the two fills it names, 6030A0 falls short of 1.5:1 (1.46), and 8050D0 (2.15) crosses the
// figure.
constexpr const char* kTPFigureOverFill =
    "the TP figure is drawn over the TP gauge's fill, its digits spanning all three rows of the bar: on the "
    "acting member's glowing panel the fill's top edge runs along them (an edge 10 of 10 px across); a fill "
    "light enough to stand 1.5:1 by lightness crosses the figure on every panel (6030A0, 1.46:1; 8050D0, "
    "2.15:1)";

// Each row's first field names the runs it belongs to. RunAndJudge hands the whole table and its
// run's name to CheckAgainst. A finding no row excuses is returned as unexplained, and a row that
// was not found in its run is returned as stale. Screen starts with a trailing space, such as
// "camp/options row ", only match names where a space follows those words.
constexpr legibility::Explained kExplained[] = {
    {"early late", "battle/1 enemy/", CROSSED, "#", "img1/Party/TPBar.png", kTPFigureOverFill},
    {"early late", "town/party house/removal choice", CROSSED, "全員の全装備を外す", "box", kCursorOverRow},
    {"early late", "camp/equipment slots", CROSSED, "-未装備-", "box", kCursorOverRow},
    {"early late", "camp/equipment list", CROSSED, "- 装 備 を 外 す -", "box", kCursorOneCell},
    {"early late", "title/menu", FAINT, "Duskhollow", "img1/Title/01.png", kLogoShadow, 1.04},
    {"early late", "title/menu", COVERED, "Duskhollow", "img1/Title/01.png", kLogoOverShadow},
    {"early late", "battle/result/", FAINT, "#", "box", kFrameRateOnBand, 2.74, -1, {778, 584, 800, 600}},
    {"late", "town/square/achievement grid", CUT, "特殊アイテム：特殊アイテム#", "", kRewardRows},
    {"late", "town/square/reward box", CUT, "特殊アイテム：特殊アイテム#", "", kRewardRows},
    {"early late", "camp/items categories", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png", kPreviewNeverFound, 1.01},
    {"late", "camp/items categories", FAINT, "×#", "img1/System/ChoiceBar_L.png", kPreviewOverPanels, 1.26},
    {"early late", "camp/items categories", FAINT, "/#", "box", kPreviewPageCount, 1.07},
    {"early late", "camp/options row ", FAINT, "ステータス", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.37},
    {"early late", "camp/options row ", FAINT, "装備変更", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.35},
    {"early late", "camp/options row ", FAINT, "アイテム", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.33},
    {"early late", "camp/options row ", FAINT, "脱出", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.40},
    {"early late", "camp/options row ", FAINT, "隊列", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.40},
    {"early late", "camp/options row ", FAINT, "スキル習得", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.40},
    {"early late", "camp/options row ", FAINT, "休息", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.40},
    {"early late", "camp/options row ", FAINT, "×", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.29},
    {"early late", "title/menu", FAINT, "ニューゲーム", "img1/Title/06.png", kTitleUnchosen, 1.30},
    {"early late", "title/menu", FAINT, "オプション", "img1/Title/08.png", kTitleUnchosen, 1.28},
    {"early late", "title/menu", FAINT, "終了", "img1/Title/09.png", kTitleUnchosen, 1.31},
    {"early late", "title/menu after play", FAINT, "ロード", "img1/Title/07.png", kTitleUnchosen, 1.32},
    {"early late", "camp/equipment list", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png", kNeverFound, 1.71},
    {"early late", "camp/items list ", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png", kNeverFound, 1.70},
    {"early late", "town/shop/sell ", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png", kNeverFound, 1.71},
    {"early late", "camp/equipment slots", FAINT, "-未装備-", "img1/System/ChoiceBar_L.png", kEmptySlot, 1.60},
    {"early late", "camp/status page 1", FAINT, "-未装備-", "img1/System/ChoiceBar_L.png", kEmptySlot, 1.63},
    {"early late", "town/training house/subclass list", FAINT, "サブクラス未修得", "img1/Party/PBase2.png", kSubclassNotLearned, 1.75},
    {"early late", "camp/status page 2", FAINT, "アビリティ# Lv#", "img1/System/ChoiceBar_L", kLockedAbility, 1.34, 0x505050},
    {"early late", "camp/items categories", FAINT, "#", "box", kPreviewPages, 1.26},
    {"early late", "camp/items categories", FAINT, "ページ", "box", kPreviewPages, 1.22},
    {"late", "camp/items categories", FAINT, "メイン装備#", "img1/System/ChoiceBar_L.png", kPreviewPages, 1.36},
    {"early late", "town/save house/", FAINT, "スロット#", "img1/Town/Pc56_Other0", kNeverSaved, 1.84},
    {"early late", "town/save house/", FAINT, "スロット#", "box", kNeverSavedChosen, 1.50},
    {"early", "title/load list", FAINT, "スロット#", "box", kNeverSavedChosen, 1.63},
    {"early late", "town/party house/formation", FAINT, "Lv", "img1/Party/PBaseHalf.png", kFormationListFaded, 1.43},
    {"early late", "town/party house/formation", FAINT, "隊列中", "img1/Party/PBaseHalf.png", kFormationListFaded, 1.73},
    {"late", "town/party house/formation", FAINT, "姓# 名#", "img1/Party/PBaseHalf.png", kFormationListFaded, 1.98},
    {"late", "town/party house/formation", FAINT, "#", "img1/Party/PBaseHalf.png", kFormationListFaded, 1.99},
    {"early", "town/party house/party change list", FAINT, "Lv#", "img1/Party/CharaBase2.png", kFormationGridFaded, 1.93},
    {"late", "town/party house/party change list", FAINT, "名#", "img1/Party/CharaBase2.png", kFormationGridFaded, 1.98},
    {"early late", "battle/result/no bonuses", FAINT, "%", "img1/Battle/Result09.png", kBonusNotEarned, 1.74},
    {"early late", "battle/result/no bonuses", FAINT, "%", "img1/Battle/Result10.png", kBonusNotEarned, 1.75},
    {"early late", "battle/result/no bonuses", FAINT, "%", "img1/Battle/Result11.png", kBonusNotEarned, 1.74},
    {"early late", "town/records house/compendium", FAINT, "族#", "img1/Town/Scl_KindName.png", kRaceNotItsOwn, 1.51},
    {"early late", "town/records house/compendium", FAINT, "×", "img1/Town/Scl_Other6.png", kWeaknessRed, 2.71},
    {"early late", "town/level-up house/level-down heading", FAINT, "#", "img1/System/ChoiceBar_M1.png", kFallingStats, 2.53},
    {"early late", "town/records house/extra achievement grid", FAINT, "#", "img1/Town/Scl_Other1.png", kUnearnedViolet, 1.68},
    {"late", "town/records house/extra achievement grid", FAINT, "#", "img1/Town/Scl_Other2.png", kRevealedViolet, 1.82},
    {"late", "town/level-up house/bulk level-up", CROSSED, "L", "img1/Town/Shrine_Lv18.png", kBannerOverList},
    {"late", "town/level-up house/bulk level-up", CROSSED, "V", "img1/Town/Shrine_Lv18.png", kBannerOverList},
    {"late", "town/level-up house/bulk level-up", CROSSED, "P", "img1/Town/Shrine_Lv18.png", kBannerOverList},
    {"late", "town/save house/awakening exchange", FAINT, "#", "img3/Town/Pc56_Other15.png", kGreyedHeldCount, 1.90},
    {"late", "field/awakening exchange", FAINT, "#", "img3/Town/Pc56_Other15.png", kGreyedHeldCount, 1.90},
    {"early late", "camp/skills list", FAINT, "アビリティ# Lv#", "img1/Menu/Skill_NaN.png", kLockedSkillVeiled, 1.14},
    {"early late", "battle/3 enemies/skill menu", FAINT, "スキル", "img1/Battle/Select3.png", kChosenCommandWhite, 2.58},
    {"early late", "town/records house/extra achievement grid", FAINT, "？", "img1/Town/Scl_Other1.png", kMarkViolet, 2.07},
    {"late", "town/records house/extra achievement grid", FAINT, "・", "img1/Town/Scl_Other2.png", kMarkViolet, 2.04},
    {"early late", "camp/formation second", FAINT, "/#", "img1/Town/AcsCircleS.png", kRingOverFigures, 2.15},
    {"late", "camp/formation second", FAINT, "#", "img1/Town/AcsCircleS.png", kRingOverFigures, 2.63},
    {"late", "field/exchange", COVERED, "七星の残滓 所持数", "img3/System/NumberL.png", kRemnantCount},
};

// Marks (gauges' fills, rings, cursors, the chosen entry's plates and lights) that the screens'
// own drawing leaves unseen on purpose, with the figures.
constexpr const char* kCorridorSymbolsUnderPanels =
    "the corridor's view draws each event cell's symbol, a pair of cyan rings, where the cell lies, and the "
    "member panels and their figures are drawn over the view: a cell under them has its symbol covered "
    "whole (299 to 312 pixels), as any floor under the panels is";
// The row using it gives no figure. The glow's coverage (2% to 41%) and frames (3 or 4 of 8 or 9)
// are only recorded in the text.
constexpr const char* kActorGlowPulse =
    "the acting member's panel glows by its own base added again over it, tinted green and pulsing: the "
    "base stays dark (1A1C1A) under the panel's words, so the glow is seen on 2% to 41% of the panel and "
    "on 3 or 4 of 8 or 9 frames of its cycle; the acting member's portrait beside the command column tells "
    "whose turn it is";
// Its row's 7.0 is the reason's floor of 7.00. A chosen ring that differs from itself unchosen by
// less than that is not excused, even though the medians seen run from 7.30.
constexpr const char* kSmallRingOnTheStage =
    "the target ring is the small ring drawn first, tinted, then the place's own ground ring (the same "
    "picture) over it and the enemy's plate over its front arc, and the swap's cursor is the same ring added "
    "at 100 over the member's panel; its light is capped at 96 of 255 where the pickers lay it over the "
    "members' figures: what shows of the chosen target's or member's ring differs from itself unchosen by "
    "a median 7.30 to 19.9 as the rings turn (20 tells at a glance), the floor 7.00";
// Kept as an initializer_list rather than an array. Its begin() is a pointer to the first row, and
// its size() gives the count, so it goes through the same CheckAgainst as kExplained. Its third
// field describes a mark, not a word on screen.
constexpr std::initializer_list<legibility::Explained> kExcusedMarks = {
    {"early late", "battle/", legibility::UNSEEN, "the chosen entry", "img1/Town/AcsCircleS.png", kSmallRingOnTheStage,
     7.0},
    {"early late", "field/corridor ", legibility::UNSEEN, "the small ring",
     "img1/Town/AcsCircleS.png (alpha 255, brightness 00E6FF", kCorridorSymbolsUnderPanels},
    {"early late", "battle/", legibility::UNSEEN, "the chosen member's light", "img1/System/CharaBase1.png (added",
     kActorGlowPulse},
};

// Runs one tour and fails the current test for every problem found. Order matters: the findings
// are written and their totals printed before the tour's own failure is asserted, so a failed tour
// still leaves its findings and crops on disk.
void RunAndJudge(bool late)
{
    const char* run = late ? "late" : "early";
    // The Looker and the tour both read from the generated content, so an empty path stops the
    // test here. ASSERT_FALSE returns from this function.
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    legibility::Tour tour;
    // The same BuildTour serves both runs. The late flag alone decides the tour's stops and game
    // state.
    legibility::BuildTour(tour, late);
    legibility::Looker looker(content);
    // The folder is resolved from the working directory the test runs in. Each run writes to its
    // own subfolder, so early and late results do not overwrite each other.
    const std::string folder = std::filesystem::absolute(std::string("legibility/") + run).string();
    // The shots folder has to exist before RunTour, because each settled screen saves its crop
    // there as it goes.
    std::filesystem::create_directories(folder + "/shots");
    looker.shots = folder + "/shots";
    // RunTour returns an empty string on success. Any text it returns is checked only after the
    // findings have been written.
    const std::string failure = legibility::RunTour(content, tour, looker, kTourSeed);
    // A failed write stops the run here, before any of the checks against the table.
    ASSERT_TRUE(looker.log.Write(folder)) << "the findings could not be written to " << folder;
    std::printf("legibility %s: %d looks, %d settled, %d screens, %d frames, %d words judged, %zu findings (%s)\n", run,
                looker.looks, looker.settled, looker.log.Screens(), looker.log.Frames(), looker.log.Words(),
                looker.log.Rows().size(), (folder + "/findings.tsv").c_str());
    // After this point the failures are reported with ADD_FAILURE, which does not return. That way
    // one run lists every unsettled screen, unexplained finding and stale row together.
    ASSERT_EQ(failure, "");
    // A screen that never settled was given no judgment at all, so it is reported on its own
    // rather than passing silently.
    for (const std::string& screen : looker.unsettled) ADD_FAILURE() << screen << " never settled";
    std::vector<std::string> unexplained, stale;
    // The array's length comes from std::size, so adding or removing a row needs no separate
    // count.
    legibility::CheckAgainst(looker.log, kExplained, int(std::size(kExplained)), run, unexplained, stale);
    for (const std::string& u : unexplained) ADD_FAILURE() << "unexplained finding: " << u;
    for (const std::string& s : stale) ADD_FAILURE() << "explained finding no longer found: " << s;

    // The marks' findings have their own log, written under marks/. They are checked against
    // kExcusedMarks, not kExplained.
    ASSERT_TRUE(looker.marks.Write(folder + "/marks")) << "the marks' findings could not be written";
    std::printf("legibility %s: %d marks judged, %d chosen entries against themselves unchosen, %zu unseen (%s)\n", run,
                looker.marksJudged, looker.choicesJudged, looker.marks.Rows().size(),
                (folder + "/marks/findings.tsv").c_str());
    std::vector<std::string> unseen, excusedStale;
    // A mark left unseen that no excused row covers comes back in unseen. An excused row that did
    // not turn up in this run comes back in excusedStale.
    legibility::CheckAgainst(looker.marks, kExcusedMarks.begin(), int(kExcusedMarks.size()), run, unseen, excusedStale);
    for (const std::string& u : unseen) ADD_FAILURE() << "unexplained finding: " << u;
    for (const std::string& s : excusedStale) ADD_FAILURE() << "excused mark no longer found: " << s;
}

// Runs the early tour, a new game, against the rows whose run list includes "early".
TEST(Legibility, EarlyTour)
{
    RunAndJudge(false);
}

// Runs the late tour, in the late game state the file's header describes. The late-only rows are
// expected here and must be found.
TEST(Legibility, LateTour)
{
    RunAndJudge(true);
}

}  // namespace
