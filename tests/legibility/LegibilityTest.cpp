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

constexpr uint32_t kTourSeed = 20261216;

// Findings the screens' own drawing makes and no placeholder can mend, with the runs that find
// them. Each names its screen (by its start) and its word ('#' for digits). A faint row gives the
// lowest contrast it excuses, the figure its reason states: a word found fainter is unexplained.
// The reasons several rows give are named once.
constexpr const char* kCursorOverRow =
    "the list's cursor is a box drawn over the chosen row: its border lies over the words' outline along "
    "their feet";
constexpr const char* kCursorOneCell =
    "the list's cursor is a box the size of one cell, and the remove row spans two: its edge runs down "
    "the row's words";
constexpr const char* kLogoShadow =
    "the logo's shadow: the logo is drawn first black (brightness 0) at strength 100, 12 px lower and a "
    "twentieth larger, and the logo itself over it; the name in the shadow reads 1.04:1, whatever lies "
    "under it";
constexpr const char* kLogoOverShadow =
    "the logo's shadow: the logo itself is drawn over it, 12 px higher and a twentieth smaller, and "
    "covers a third of the shadow's letters";
constexpr const char* kFrameRateOnBand =
    "the frame rate in the corner lies over the result screen's white band: the small digit sheet's thin "
    "outline reads 2.74:1 (drawn with a full-strength outline it still read 2.87:1)";
constexpr const char* kRewardRows =
    "the reward box lists every reward of what was earned at once, a row each: a late game's many run "
    "past the window's foot";
constexpr const char* kPreviewNeverFound =
    "while a category is chosen the list is a preview drawn at strength 64, and an item never found is "
    "greyed in it: 1.01:1 to 1.04:1 as seen";
constexpr const char* kPreviewOverPanels =
    "while a category is chosen the list is a preview drawn at strength 64 over the veiled member panels: "
    "1.24:1 as seen";
constexpr const char* kPreviewPageCount =
    "while a category is chosen the list of two pages is a preview drawn at strength 64, its page count "
    "with it: 1.08:1 as seen";
constexpr const char* kPreviewPages =
    "while a category is chosen the list of two pages is a preview drawn at strength 64: 1.22:1 to 1.37:1 "
    "as seen, at most 1.5:1 even on black";
constexpr const char* kCampMenuBehindOptions =
    "while an options row is chosen the camp menu stands behind it at brightness 80: white at 80 reads "
    "1.29:1 to 1.42:1 as seen with the screen effect, at most 1.42:1 even on black";
constexpr const char* kTitleUnchosen =
    "the title draws its unchosen entries at brightness 80: white at 80 reads 1.28:1 to 1.32:1 as seen "
    "with the screen effect, at most 1.34:1 even on black";
constexpr const char* kTitleMenuBehindOptions =
    "behind the title's options its menu stands at brightness 80: 1.03:1 to 1.04:1 as seen, at most "
    "1.16:1 even on black";
constexpr const char* kNeverFound =
    "an item never found is written in grey (100,100,100): with the screen effect it reads 1.69:1 to "
    "1.79:1, at most 1.87:1 even on black";
constexpr const char* kEmptySlot =
    "an empty slot is written in grey (100,100,100): with the screen effect it reads 1.75:1 to 1.80:1, at "
    "most 1.92:1 even on black";
constexpr const char* kSubclassNotLearned =
    "a subclass not learned is written in grey (100,100,100): with the screen effect it reads 1.75:1, at "
    "most 1.82:1 even on black";
constexpr const char* kLockedAbility =
    "a locked ability is written in grey (80,80,80) on a bar of (14,20,24): with the screen effect it "
    "reads 1.73:1 to 1.80:1";
constexpr const char* kAbilityNotLearnt =
    "an ability not yet learnt is written in grey (140,140,140) on a bar of (14,20,24): the soft focus of "
    "its own glyphs lifts the ground around them, and it reads 1.71:1 to 1.91:1 as seen";
constexpr const char* kNeverSaved =
    "a slot never saved is drawn at strength 64, chosen or not: its name reads 1.30:1 to 1.86:1 as seen, "
    "the most where the chosen column's light is added over it";
constexpr const char* kFormationListFaded =
    "while a formation slot is being filled the party house draws its whole list at strength 100, whoever "
    "is in the formation: its words read 1.44:1 to 2.00:1 as seen, at most 1.49:1 to 2.05:1 on black (a "
    "near-black plate, 06080A, was tried: 1.84:1 to 1.92:1, the soft focus darkening the thin strokes)";
constexpr const char* kBonusNotEarned =
    "a bonus not earned is written at brightness 128: its % in the small digit sheet reads 1.74:1 to "
    "1.76:1 as seen, at most 1.84:1 even on black (drawn as large as its cell, 1.77:1)";
constexpr const char* kRaceNotMet =
    "a race not yet met is drawn at brightness 100: 1.48:1 to 1.58:1 as seen, at most 1.61:1 even on "
    "black";
constexpr const char* kWeaknessRed =
    "the compendium marks a weakness with a pure red (255,0,0) cross: 2.71:1 to 2.75:1 as seen, at most "
    "2.85:1 even on black";
constexpr const char* kFallingStats =
    "the level-down preview writes the stats a lost level lowers tinted red (brightness 255,100,100): "
    "2.54:1 to 2.91:1 as seen, at most 2.70:1 to 2.98:1 even on black";
constexpr const char* kUnearnedViolet =
    "the grid tints its last row violet (128,64,200) and writes an unearned achievement's number black at "
    "strength 128: 1.70:1 to 1.75:1 as seen (on the lighter tile F4F2EE, which leaves the cursor's added "
    "ring too little light to show, 1.77:1 to 1.79:1)";
constexpr const char* kRevealedViolet =
    "the grid tints its last row violet (128,64,200) and writes a revealed achievement's number black at "
    "strength 180: 1.75:1 to 1.77:1 as seen (even on a white tile, 1.98:1)";
constexpr const char* kEarnedViolet =
    "the grid tints its last row violet (128,64,200): an earned achievement's mark reads 1.99:1 to 2.00:1 "
    "as seen, at most 2.02:1 even on black (a near-black tile, 0A0A0E, was tried: 2.00:1)";
constexpr const char* kBannerOverList =
    "the LEVEL UP banner's letters stand over the list of what each member gained: with forty members its "
    "rows of names run behind V, L and P";
constexpr const char* kGreyedCount =
    "a count or a price the party cannot pay is written at brightness 128: the small digits' thin "
    "strokes, softened by the screen effect, read 1.90:1, at most 2.16:1 even on black";
constexpr const char* kLockedSkillVeiled =
    "a locked skill's name, written grey (128,128,128), lies under the 未解放 plate the list lays over it: "
    "seen through it, it reads 2.10:1 to 2.17:1";
constexpr const char* kChosenCommandWhite =
    "the command menu writes the chosen command darkened (brightness 50) on its bar and the skill list "
    "writes it white on the same bar: the bar is light enough for the dark word, read every turn; the "
    "white one reads 2.55:1 to 2.56:1 as seen by its dark outline (517B41 gave the dark word 2.42:1 to "
    "2.54:1, 5F8C4C the white one 2.89:1)";
constexpr const char* kMarkViolet =
    "the grid tints its last row violet (128,64,200): a dark mark on an unearned or revealed tile reads "
    "1.93:1 to 2.18:1 as seen, the tile's light the tint leaves too dim for 3:1";
constexpr const char* kRemnantCount =
    "the count is right-aligned at a fixed place, 24 px a digit: from five digits (x 641) it runs into "
    "its caption (ink to x 651), the game's own text, which no picture places";

constexpr legibility::Explained kExplained[] = {
    {"early late", "town/party house/removal choice", CROSSED, "全員の全装備を外す", "box", kCursorOverRow},
    {"early late", "camp/equipment slots", CROSSED, "-未装備-", "box", kCursorOverRow},
    {"early late", "camp/equipment list", CROSSED, "- 装 備 を 外 す -", "box", kCursorOneCell},
    {"early late", "title/menu", FAINT, "Duskhollow", "img1/Title/01.png", kLogoShadow, 1.04},
    {"early late", "title/menu", COVERED, "Duskhollow", "img1/Title/01.png", kLogoOverShadow},
    {"early late", "battle/result/", FAINT, "#", "box", kFrameRateOnBand, 2.74},
    {"late", "town/square/achievement grid", CUT, "特殊アイテム：特殊アイテム#", "", kRewardRows},
    {"late", "town/square/reward box", CUT, "特殊アイテム：特殊アイテム#", "", kRewardRows},
    {"early late", "camp/items categories", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png", kPreviewNeverFound, 1.01},
    {"late", "camp/items categories", FAINT, "×#", "img1/System/ChoiceBar_L.png", kPreviewOverPanels, 1.24},
    {"early late", "camp/items categories", FAINT, "/#", "box", kPreviewPageCount, 1.08},
    {"early late", "camp/options row ", FAINT, "ステータス", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.29},
    {"early late", "camp/options row ", FAINT, "装備変更", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.29},
    {"early late", "camp/options row ", FAINT, "アイテム", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.29},
    {"early late", "camp/options row ", FAINT, "脱出", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.29},
    {"early late", "camp/options row ", FAINT, "隊列", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.29},
    {"early late", "camp/options row ", FAINT, "スキル習得", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.29},
    {"early late", "camp/options row ", FAINT, "休息", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.29},
    {"early late", "camp/options row ", FAINT, "×", "img1/Menu/MenuBar2.png", kCampMenuBehindOptions, 1.29},
    {"early late", "title/menu", FAINT, "ニューゲーム", "img1/Title/06.png", kTitleUnchosen, 1.28},
    {"early late", "title/menu", FAINT, "オプション", "img1/Title/08.png", kTitleUnchosen, 1.28},
    {"early late", "title/menu", FAINT, "終了", "img1/Title/09.png", kTitleUnchosen, 1.28},
    {"early late", "title/menu after play", FAINT, "ロード", "img1/Title/07.png", kTitleUnchosen, 1.28},
    {"early late", "title/options row ", FAINT, "ニューゲーム", "img1/Menu/NBase2.png", kTitleMenuBehindOptions, 1.03},
    {"early late", "title/options row ", FAINT, "終了", "img1/Menu/NBase2.png", kTitleMenuBehindOptions, 1.03},
    {"early late", "camp/equipment list", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png", kNeverFound, 1.69},
    {"early late", "camp/items list ", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png", kNeverFound, 1.69},
    {"early late", "town/shop/sell ", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png", kNeverFound, 1.69},
    {"early late", "camp/equipment slots", FAINT, "-未装備-", "img1/System/ChoiceBar_L.png", kEmptySlot, 1.75},
    {"early late", "camp/status page 1", FAINT, "-未装備-", "img1/System/ChoiceBar_L.png", kEmptySlot, 1.75},
    {"early late", "town/training house/subclass list", FAINT, "サブクラス未修得", "img1/Party/PBase2.png", kSubclassNotLearned, 1.75},
    {"early late", "camp/status page 2", FAINT, "アビリティ# Lv#", "img1/System/ChoiceBar_L", kLockedAbility, 1.73, 0x505050},
    {"early late", "camp/status page 2", FAINT, "アビリティ# Lv#", "img1/System/ChoiceBar_L", kAbilityNotLearnt, 1.71, 0x8C8C8C},
    {"early late", "camp/items categories", FAINT, "#", "box", kPreviewPages, 1.22},
    {"early late", "camp/items categories", FAINT, "ページ", "box", kPreviewPages, 1.22},
    {"late", "camp/items categories", FAINT, "メイン装備#", "img1/System/ChoiceBar_L.png", kPreviewPages, 1.22},
    {"early late", "town/save house/", FAINT, "スロット#", "", kNeverSaved, 1.30},
    {"early", "title/load list", FAINT, "スロット#", "", kNeverSaved, 1.30},
    {"early late", "town/party house/formation", FAINT, "Lv", "img1/Party/PBaseHalf.png", kFormationListFaded, 1.44},
    {"early late", "town/party house/formation", FAINT, "隊列中", "img1/Party/PBaseHalf.png", kFormationListFaded, 1.44},
    {"late", "town/party house/formation", FAINT, "姓# 名#", "img1/Party/PBaseHalf.png", kFormationListFaded, 1.44},
    {"early", "town/party house/party change list", FAINT, "Lv#", "img1/Party/CharaBase2.png", kFormationListFaded, 1.44},
    {"late", "town/party house/party change list", FAINT, "名#", "img1/Party/CharaBase2.png", kFormationListFaded, 1.44},
    {"early late", "battle/result/no bonuses", FAINT, "%", "img1/Battle/Result09.png", kBonusNotEarned, 1.74},
    {"early late", "battle/result/no bonuses", FAINT, "%", "img1/Battle/Result10.png", kBonusNotEarned, 1.74},
    {"early late", "battle/result/no bonuses", FAINT, "%", "img1/Battle/Result11.png", kBonusNotEarned, 1.74},
    {"early late", "town/records house/compendium", FAINT, "族#", "img1/Town/Scl_KindName.png", kRaceNotMet, 1.48},
    {"early late", "town/records house/compendium", FAINT, "×", "img1/Town/Scl_Other6.png", kWeaknessRed, 2.71},
    {"early late", "town/level-up house/level-down heading", FAINT, "#", "img1/System/ChoiceBar_M1.png", kFallingStats, 2.54},
    {"early late", "town/records house/extra achievement grid", FAINT, "#", "img1/Town/Scl_Other1.png", kUnearnedViolet, 1.70},
    {"late", "town/records house/extra achievement grid", FAINT, "#", "img1/Town/Scl_Other2.png", kRevealedViolet, 1.75},
    {"late", "town/records house/extra achievement grid", FAINT, "★", "img1/Town/Scl_Other3.png", kEarnedViolet, 1.99},
    {"late", "town/level-up house/bulk level-up", CROSSED, "L", "img1/Town/Shrine_Lv18.png", kBannerOverList},
    {"late", "town/level-up house/bulk level-up", CROSSED, "V", "img1/Town/Shrine_Lv18.png", kBannerOverList},
    {"late", "town/level-up house/bulk level-up", CROSSED, "P", "img1/Town/Shrine_Lv18.png", kBannerOverList},
    {"late", "town/save house/awakening exchange", FAINT, "#", "img3/Town/Pc56_Other15.png", kGreyedCount, 1.90},
    {"late", "field/awakening exchange", FAINT, "#", "img3/Town/Pc56_Other15.png", kGreyedCount, 1.90},
    {"early late", "camp/skills list", FAINT, "アビリティ# Lv#", "img1/Menu/Skill_NaN.png", kLockedSkillVeiled, 2.10},
    {"early late", "battle/3 enemies/skill menu", FAINT, "スキル", "img1/Battle/Select3.png", kChosenCommandWhite, 2.55},
    {"early late", "town/records house/extra achievement grid", FAINT, "？", "img1/Town/Scl_Other1.png", kMarkViolet, 1.93},
    {"late", "town/records house/extra achievement grid", FAINT, "・", "img1/Town/Scl_Other2.png", kMarkViolet, 1.93},
    {"late", "field/exchange", COVERED, "七星の残滓 所持数", "img3/System/NumberL.png", kRemnantCount},
};

// Marks (gauges' fills, rings, cursors, the chosen entry's plates and lights) that the screens'
// own drawing leaves unseen on purpose, with the figures.
constexpr std::initializer_list<legibility::Explained> kExcusedMarks = {};

void RunAndJudge(bool late)
{
    const char* run = late ? "late" : "early";
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    legibility::Tour tour;
    legibility::BuildTour(tour, late);
    legibility::Looker looker(content);
    const std::string folder = std::filesystem::absolute(std::string("legibility/") + run).string();
    std::filesystem::create_directories(folder + "/shots");
    looker.shots = folder + "/shots";
    const std::string failure = legibility::RunTour(content, tour, looker, kTourSeed);
    ASSERT_TRUE(looker.log.Write(folder)) << "the findings could not be written to " << folder;
    std::printf("legibility %s: %d looks, %d settled, %d screens, %d frames, %d words judged, %zu findings (%s)\n", run,
                looker.looks, looker.settled, looker.log.Screens(), looker.log.Frames(), looker.log.Words(),
                looker.log.Rows().size(), (folder + "/findings.tsv").c_str());
    ASSERT_EQ(failure, "");
    for (const std::string& screen : looker.unsettled) ADD_FAILURE() << screen << " never settled";
    std::vector<std::string> unexplained, stale;
    legibility::CheckAgainst(looker.log, kExplained, int(std::size(kExplained)), run, unexplained, stale);
    for (const std::string& u : unexplained) ADD_FAILURE() << "unexplained finding: " << u;
    for (const std::string& s : stale) ADD_FAILURE() << "explained finding no longer found: " << s;

    ASSERT_TRUE(looker.marks.Write(folder + "/marks")) << "the marks' findings could not be written";
    std::printf("legibility %s: %d marks judged, %d chosen entries against themselves unchosen, %zu unseen (%s)\n", run,
                looker.marksJudged, looker.choicesJudged, looker.marks.Rows().size(),
                (folder + "/marks/findings.tsv").c_str());
    std::vector<std::string> unseen, excusedStale;
    legibility::CheckAgainst(looker.marks, kExcusedMarks.begin(), int(kExcusedMarks.size()), run, unseen, excusedStale);
    for (const std::string& u : unseen) ADD_FAILURE() << "unexplained finding: " << u;
    for (const std::string& s : excusedStale) ADD_FAILURE() << "excused mark no longer found: " << s;
}

TEST(Legibility, EarlyTour)
{
    RunAndJudge(false);
}

TEST(Legibility, LateTour)
{
    RunAndJudge(true);
}

}  // namespace
