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
// them. Each names its screen (by its start) and its word ('#' for digits). The reasons several rows
// give are named once.
constexpr const char* kRewardRows =
    "the reward box lists every reward of what was earned at once, a row each: a late game's many run past the "
    "window's foot";
constexpr const char* kCampMenuBehindOptions =
    "while an options row is chosen the camp menu stands behind it at brightness 80: white at 80 reads at most "
    "1.42:1 as seen with the screen effect, even on black";
constexpr const char* kTitleUnchosen =
    "the title draws its unchosen entries at brightness 80: white at 80 reads at most 1.34:1 as seen with the "
    "screen effect, even on black";
constexpr const char* kTitleMenuBehindOptions =
    "behind the title's options its menu stands at brightness 80: at most 1.16:1 as seen, even on black";
constexpr const char* kNeverFound =
    "an item never found is written in grey (100,100,100): with the screen effect it reads at most 1.87:1, even on "
    "black";
constexpr const char* kEmptySlot =
    "an empty slot is written in grey (100,100,100): with the screen effect it reads at most 1.92:1, even on black";
constexpr const char* kLockedAbility =
    "a locked ability is written in grey (140,140,140) on a bar of (14,20,24): the soft focus of its own glyphs "
    "lifts the ground around them to luminance 0.036 as seen, and it reads 1.8:1 to 1.9:1";
constexpr const char* kPreviewPages =
    "while a category is chosen the list of two pages is a preview drawn at strength 64, its page count with it";
constexpr const char* kSlotsNotChosen =
    "the slots not chosen are drawn at strength 64: their names read at most 1.42:1 as seen, even on black";
constexpr const char* kInFormation =
    "a member already in the formation is listed at strength 100: at most 2.05:1 as seen on black, before the soft "
    "focus of its glyphs lifts the ground";
constexpr const char* kBonusNotEarned =
    "a bonus not earned is written at brightness 128: at most 1.82:1 as seen, even on black";
constexpr const char* kBannerOverList =
    "the LEVEL UP banner's letters stand over the list of what each member gained: with forty members its rows of "
    "names run behind V, L and P";

constexpr const char* kGreyedCount =
    "a count the party cannot pay is written at brightness 128: the small digits' thin strokes, softened by the screen "
    "effect, read at most 1.94:1 even on a black panel (06080A tried)";

constexpr legibility::Explained kExplained[] = {
    // A list's cursor drawn over its words.
    {"early late", "town/party house/removal choice", CROSSED, "全員の全装備を外す", "box",
     "the list's cursor is a box drawn over the chosen row: its border lies over the words' outline along their feet"},
    {"early late", "camp/equipment slots", CROSSED, "-未装備-", "box",
     "the list's cursor is a box drawn over the chosen row: its border lies over the words' outline along their feet"},
    {"early late", "camp/equipment list", CROSSED, "- 装 備 を 外 す -", "box",
     "the list's cursor is a box the size of one cell, and the remove row spans two: its edge runs down the row's "
     "words"},
    // The title.
    {"early late", "title/menu", FAINT, "Duskhollow", "img1/Title/03.png",
     "the logo is drawn a last time over itself black (brightness 0) at strength 100, as its shadow: the name in it "
     "reads at most 1.06:1 as seen, whatever lies under it"},
    {"early late", "title/menu", COVERED, "Duskhollow", "img1/Title/01.png",
     "the title's name is written over the logo, and sparks drift over it"},
    // Battles: the frame rate in the corner.
    {"early late", "battle/result/", FAINT, "#", "box", "the frame rate in the corner lies over the result screen's light band"},
    // The town.
    {"late", "town/square/achievement grid", CUT, "特殊アイテム：特殊アイテム#", "",
     kRewardRows},
    {"late", "town/square/reward box", CUT, "特殊アイテム：特殊アイテム#", "",
     kRewardRows},
    // The camp.
    {"early late", "camp/items categories", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png",
     "while a category is chosen the list is a preview drawn at strength 64, and an item never found is greyed in it"},
    {"late", "camp/items categories", FAINT, "×#", "img1/System/ChoiceBar_L.png",
     "while a category is chosen the list is a preview drawn at strength 64 over the veiled member panels"},
    {"early late", "camp/items categories", FAINT, "/#", "box",
     kPreviewPages},
    // Words the screens dim on purpose, which the screen effect a new game starts with dims further:
    // the figures say how far no ground can lift them.
    {"early late", "camp/options row ", FAINT, "ステータス", "img1/Menu/MenuBar2.png",
     kCampMenuBehindOptions},
    {"early late", "camp/options row ", FAINT, "装備変更", "img1/Menu/MenuBar2.png",
     kCampMenuBehindOptions},
    {"early late", "camp/options row ", FAINT, "アイテム", "img1/Menu/MenuBar2.png",
     kCampMenuBehindOptions},
    {"early late", "camp/options row ", FAINT, "脱出", "img1/Menu/MenuBar2.png",
     kCampMenuBehindOptions},
    {"early late", "camp/options row ", FAINT, "隊列", "img1/Menu/MenuBar2.png",
     kCampMenuBehindOptions},
    {"early late", "camp/options row ", FAINT, "スキル習得", "img1/Menu/MenuBar2.png",
     kCampMenuBehindOptions},
    {"early late", "camp/options row ", FAINT, "休息", "img1/Menu/MenuBar2.png",
     kCampMenuBehindOptions},
    {"early late", "camp/options row ", FAINT, "×", "img1/Menu/MenuBar2.png",
     kCampMenuBehindOptions},
    {"early late", "title/menu", FAINT, "ニューゲーム", "img1/Title/06.png",
     kTitleUnchosen},
    {"early late", "title/menu", FAINT, "オプション", "img1/Title/08.png",
     kTitleUnchosen},
    {"early late", "title/menu", FAINT, "終了", "img1/Title/09.png",
     kTitleUnchosen},
    {"early late", "title/menu after play", FAINT, "ロード", "img1/Title/07.png",
     kTitleUnchosen},
    {"early late", "title/options row ", FAINT, "ニューゲーム", "img1/Menu/NBase2.png",
     kTitleMenuBehindOptions},
    {"early late", "title/options row ", FAINT, "終了", "img1/Menu/NBase2.png",
     kTitleMenuBehindOptions},
    {"early late", "camp/equipment list", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png",
     kNeverFound},
    {"early late", "camp/items list ", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png",
     kNeverFound},
    {"early late", "town/shop/sell ", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png",
     kNeverFound},
    {"early late", "camp/equipment slots", FAINT, "-未装備-", "img1/System/ChoiceBar_L.png",
     kEmptySlot},
    {"early late", "camp/status page 1", FAINT, "-未装備-", "img1/System/ChoiceBar_L.png",
     kEmptySlot},
    {"early late", "town/training house/subclass list", FAINT, "サブクラス未修得", "img1/Party/PBase2.png",
     "a subclass not learned is written in grey (100,100,100): with the screen effect it reads at most 1.82:1, even "
     "on black"},
    {"early late", "camp/status page 2", FAINT, "アビリティ# Lv#", "img1/System/ChoiceBar_L.png",
     kLockedAbility},
    {"early late", "camp/status page 2", FAINT, "アビリティ# Lv#", "img1/System/ChoiceBar_L4.png",
     kLockedAbility},
    {"early late", "camp/items categories", FAINT, "#", "box",
     "while a category is chosen the list of two pages is a preview drawn at strength 64: at most 1.5:1 as seen, "
     "even on black"},
    {"early late", "camp/items categories", FAINT, "ページ", "box",
     "while a category is chosen the list of two pages is a preview drawn at strength 64: at most 1.5:1 as seen, "
     "even on black"},
    {"late", "camp/items categories", FAINT, "メイン装備#", "img1/System/ChoiceBar_L.png",
     "while a category is chosen the list of two pages is a preview drawn at strength 64: at most 1.5:1 as seen, "
     "even on black"},
    {"early late", "town/save house/", FAINT, "スロット#", "img1/Town/Pc56_Other0",
     kSlotsNotChosen},
    {"early", "title/load list", FAINT, "スロット#", "img1/Town/Pc56_Other0",
     kSlotsNotChosen},
    {"early late", "town/party house/formation", FAINT, "Lv", "img1/Party/PBaseHalf.png",
     kInFormation},
    {"early late", "town/party house/formation", FAINT, "隊列中", "img1/Party/PBaseHalf.png",
     kInFormation},
    {"late", "town/party house/formation", FAINT, "姓# 名#", "img1/Party/PBaseHalf.png",
     kInFormation},
    {"early", "town/party house/party change list", FAINT, "Lv#", "img1/Party/CharaBase2.png",
     kInFormation},
    {"late", "town/party house/party change list", FAINT, "名#", "img1/Party/CharaBase2.png",
     kInFormation},
    {"early late", "battle/result/no bonuses", FAINT, "%", "img1/Battle/Result09.png",
     kBonusNotEarned},
    {"early late", "battle/result/no bonuses", FAINT, "%", "img1/Battle/Result10.png",
     kBonusNotEarned},
    {"early late", "battle/result/no bonuses", FAINT, "%", "img1/Battle/Result11.png",
     kBonusNotEarned},
    {"early late", "town/records house/compendium", FAINT, "族#", "img1/Town/Scl_KindName.png",
     "a race not yet met is drawn at brightness 100: at most 1.61:1 as seen, even on black"},
    {"early late", "town/records house/compendium", FAINT, "×", "img1/Town/Scl_Other6.png",
     "the compendium marks a weakness with a pure red (255,0,0) cross: red reads at most 2.85:1 as seen, even on "
     "black"},
    {"early late", "town/level-up house/level-down heading", FAINT, "#", "img1/System/ChoiceBar_M1.png",
     "the levels to be lost are tinted red (brightness 255,100,100): at most 2.70:1 as seen, even on black"},
    {"early late", "town/records house/extra achievement grid", FAINT, "#", "img1/Town/Scl_Other1.png",
     "the grid tints its last row violet (128,64,200) and writes an unearned achievement's number black at strength "
     "128: on the brightest tile the tint leaves it reads 2.2:1 before the screen effect, 1.8:1 as seen"},
    {"late", "town/records house/extra achievement grid", FAINT, "#", "img1/Town/Scl_Other2.png",
     "the grid tints its last row violet (128,64,200) and writes a revealed achievement's number black at strength "
     "180 on a white tile: 2.0:1 as seen"},
    {"late", "town/records house/extra achievement grid", FAINT, "★", "img1/Town/Scl_Other3.png",
     "the grid tints its last row violet (128,64,200): an earned achievement's mark reads at most 2.02:1 as seen, "
     "even "
     "on black"},
    {"late", "town/level-up house/bulk level-up", CROSSED, "L", "img1/Town/Shrine_Lv18.png",
     kBannerOverList},
    {"late", "town/level-up house/bulk level-up", CROSSED, "V", "img1/Town/Shrine_Lv18.png",
     kBannerOverList},
    {"late", "town/level-up house/bulk level-up", CROSSED, "P", "img1/Town/Shrine_Lv18.png",
     kBannerOverList},
    {"late", "town/save house/awakening exchange", FAINT, "#", "img3/Town/Pc56_Other15.png",
     kGreyedCount},
    {"late", "field/awakening exchange", FAINT, "#", "img3/Town/Pc56_Other15.png",
     kGreyedCount},
    {"late", "field/exchange", COVERED, "七星の残滓 所持数", "img3/System/NumberL.png",
     "the count is right-aligned at a fixed place, 24 px a digit: from five digits (x 641) it runs into its caption "
     "(ink to x 651), the game's own text, which no picture places"},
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
    std::printf("legibility %s: %d marks judged, %zu unseen (%s)\n", run, looker.marksJudged, looker.marks.Rows().size(),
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
