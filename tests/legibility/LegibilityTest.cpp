// The legibility check's tour, early (a new game) and late (levels in the tens of thousands,
// dozens of companions, earned achievements, full slots, seven-digit money): every word on every
// screen it visits is judged, and the findings are written with a crop of each to
// testrun/legibility/<run>/. A finding the table below does not explain fails the test, and so
// does a row of the table that is no longer found.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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
// them. Screens are named by their start; a word's digits stand as '#'.
constexpr legibility::Explained kExplained[] = {
    // The party's panels, on every screen that shows them.
    {"early late", "", CROSSED, "名#", "img1/System/CharaBase3.png",
     "a member's name is right-aligned to its panel's edge by the plain font's width and drawn in the outlined font, which is wider: its last glyph reaches the edge"},
    {"early late", "", CROSSED, "#", "img1/Party/TPBar.png",
     "the member panel writes the TP figure across its own thin TP gauge"},
    {"early late", "", FAINT, "#", "img1/Party/TPBar.png",
     "the member panel writes the TP figure across its own thin TP gauge"},
    // Glows drawn over words on purpose.
    {"early late", "title/menu", FAINT, "Duskhollow", "img1/Title/01.png",
     "the title's name is drawn again, larger and faint, as its glow, over the turning rings"},
    {"early late", "title/menu", COVERED, "Duskhollow", "img1/Title/01.png",
     "the title's name is drawn again, larger and faint, as its glow, and sparks drift over it"},
    {"early late", "town/party house/party change list", COVERED, "*", "img1/Party/PBaseHalfSel.png",
     "the chosen entry's glow is drawn over it on purpose"},
    // Battles.
    {"early late", "battle/result/", FAINT, "#", "box",
     "the frame rate in the corner lies over the result screen's light band"},
    {"late", "battle/result/", FAINT, "#", "img1/Town/AcsCircleL.png",
     "the result screen's turning ring passes under the purse's figure"},
    // The town.
    {"late", "town/square/", CUT, "特殊アイテム：特殊アイテム#", "",
     "the reward box lists every reward of what was earned at once, a row each: a late game's many run past the window's foot"},
    {"early late", "town/level-up house/special items", COVERED, "？？？？？？？？", "box",
     "an item not found yet is veiled on purpose by a box drawn over its row"},
    {"late", "town/save house/", COVERED, "スロット#", "box",
     "the chosen slot's column is lit by a glow added over it, its name with it, on purpose"},
    {"late", "title/load list", COVERED, "スロット#", "box",
     "the chosen slot's column is lit by a glow added over it, its name with it, on purpose"},
    {"early late", "title/options row", CROSSED, "#", "img1/Menu/NBase2.png",
     "the frame rate in the corner lies over the options' last row bar"},
    {"early late", "title/options row", CROSSED, "*", "img1/Menu/NBase2.png",
     "an option's help line is longer than the row bar the screen writes it on"},
    {"early late", "camp/options row", CROSSED, "*", "img1/Menu/NBase2.png",
     "an option's help line is longer than the row bar the screen writes it on"},
    {"early", "title/load list", FAINT, "#", "img1/Town/Pc56_Other06.png",
     "the slot summary dims the figures of an empty slot under its band, drawn at partial strength over a veil"},
    {"early late", "", COVERED, "*", "img1/Town/AcsCircleS.png",
     "a turning ring marks the chosen member or answer, drawn over its words on purpose"},
    {"early late", "camp/", COVERED, "*", "img1/System/CharaBase1.png",
     "the member picker lights the chosen member's panel by drawing its base over it"},
    {"early late", "camp/skills list", COVERED, "アビリティ# Lv#", "img1/Menu/Skill_NaN.png",
     "a skill not yet open is covered on purpose by its locked plate"},
    {"early late", "camp/status page 2", FAINT, "アビリティ# Lv#", "img1/System/ChoiceBar_L.png",
     "an ability not learnt is greyed and drawn at partial strength on purpose"},
    {"early late", "camp/items categories", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png",
     "an item never found is greyed and drawn at partial strength on purpose"},
    {"early late", "camp/items categories", FAINT, "/#", "box",
     "the page count of a list with one page is greyed on purpose"},
    {"early late", "camp/status explanation", CUT, "【耐性】", "img1/Menu/Status_LExplain0.png",
     "the explanation scrolls: its next heading waits below the window's foot"},
    {"early late", "", COVERED, "ステータス", "box", "the camp menu lights its chosen entry with a box drawn over it"},
    {"early late", "field/", CROSSED, "#", "img1/Event/EventSymbol14.png",
     "the corridor's counter of its level is drawn over the emblem of what stands on the floor"},
    {"late", "field/exchange", COVERED, "七星の残滓 所持数", "img3/System/NumberL.png",
     "a seven-digit count of remnants, right-aligned at a fixed place, runs over its own caption"},
};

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
