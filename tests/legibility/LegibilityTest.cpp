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
// them. Each names its screen (by its start) and its word ('#' for digits, "*" where every word the
// drawing passes over is meant).
constexpr legibility::Explained kExplained[] = {
    // The ring that marks the chosen member or answer is drawn over its words on purpose.
    {"early late", "camp/status members", CROSSED, "*", "img1/Town/AcsCircleS.png",
     "the member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "camp/status members", COVERED, "*", "img1/Town/AcsCircleS.png",
     "the member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "camp/equipment members", CROSSED, "*", "img1/Town/AcsCircleS.png",
     "the member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "camp/equipment members", COVERED, "*", "img1/Town/AcsCircleS.png",
     "the member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "camp/skills members", CROSSED, "*", "img1/Town/AcsCircleS.png",
     "the member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "camp/skills members", COVERED, "*", "img1/Town/AcsCircleS.png",
     "the member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "camp/formation first", CROSSED, "*", "img1/Town/AcsCircleS.png",
     "the formation's member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "camp/formation first", COVERED, "*", "img1/Town/AcsCircleS.png",
     "the formation's member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "camp/formation second", CROSSED, "*", "img1/Town/AcsCircleS.png",
     "the formation's member picker turns a ring over both chosen members' panels, across their figures"},
    {"early late", "camp/formation second", COVERED, "*", "img1/Town/AcsCircleS.png",
     "the formation's member picker turns a ring over both chosen members' panels, across their figures"},
    {"early late", "battle/4 enemies/swap", CROSSED, "*", "img1/Town/AcsCircleS.png",
     "the swap's member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "battle/4 enemies/swap", COVERED, "*", "img1/Town/AcsCircleS.png",
     "the swap's member picker turns a ring over the chosen member's panel, across its figures"},
    {"early late", "field/exchange", CROSSED, "交換所", "img1/Town/AcsCircleS.png",
     "the corridor exchange turns a ring about its chosen entry, over the exchange's name"},
    {"late", "town/save house/save question", COVERED, "いいえ", "img1/Town/AcsCircleS.png",
     "the save question turns a ring over the chosen answer"},
    // The member picker lights the chosen member's panel by adding its base over it, twice.
    {"early late", "camp/status members", CROSSED, "*", "img1/System/CharaBase1.png",
     "the member picker adds the panel's base over the chosen member's panel, its name and level under it"},
    {"early late", "camp/equipment members", CROSSED, "*", "img1/System/CharaBase1.png",
     "the member picker adds the panel's base over the chosen member's panel, its name and level under it"},
    {"early late", "camp/skills members", CROSSED, "*", "img1/System/CharaBase1.png",
     "the member picker adds the panel's base over the chosen member's panel, its name and level under it"},
    {"early late", "camp/formation first", CROSSED, "*", "img1/System/CharaBase1.png",
     "the member picker adds the panel's base over the chosen member's panel, its name and level under it"},
    {"early late", "camp/formation second", CROSSED, "*", "img1/System/CharaBase1.png",
     "the member picker adds the panel's base over the chosen member's panel, its name and level under it"},
    {"early late", "camp/formation second", CROSSED, "/#", "img1/Party/HPMPBase.png",
     "the maximum HP is written across the strip of the gauges' base between the HP and MP gauges, which the picker's ring lights"},
    {"early", "battle/4 enemies/command menu", CROSSED, "TP", "img1/Party/MPBar1.png",
     "the gauges' labels are one caption at the panel's left, and the MP gauge's foot runs into the TP label under it"},
    // Chosen entries lit by a glow or a box drawn over them on purpose.
    {"early late", "town/party house/party change list", COVERED, "*", "img1/Party/PBaseHalfSel.png",
     "the chosen entry's glow is drawn over it on purpose"},
    {"early late", "camp/menu", COVERED, "ステータス", "box", "the camp menu lights its chosen entry with a box drawn over it"},
    {"early late", "field/camp", COVERED, "ステータス", "box", "the camp menu lights its chosen entry with a box drawn over it"},
    {"late", "town/save house/", COVERED, "スロット#", "box",
     "the chosen slot's column is lit by a glow added over it, its name with it, on purpose"},
    {"late", "title/load list", COVERED, "スロット#", "box",
     "the chosen slot's column is lit by a glow added over it, its name with it, on purpose"},
    {"early late", "camp/equipment list", CROSSED, "- 装 備 を 外 す -", "box",
     "the list's cursor is a box the size of one cell, and the remove row spans two: its edge runs down the row's words"},
    // The title.
    {"early late", "title/menu", FAINT, "Duskhollow", "img1/Title/01.png",
     "the title's name is written over the logo, whose shadow lies under it"},
    {"early late", "title/menu", COVERED, "Duskhollow", "img1/Title/01.png",
     "the title's name is written over the logo, and sparks drift over it"},
    // Battles: the frame rate in the corner.
    {"early late", "battle/result/", FAINT, "#", "box", "the frame rate in the corner lies over the result screen's light band"},
    // The town.
    {"late", "town/square/achievement grid", CUT, "特殊アイテム：特殊アイテム#", "",
     "the reward box lists every reward of what was earned at once, a row each: a late game's many run past the window's foot"},
    {"late", "town/square/reward box", CUT, "特殊アイテム：特殊アイテム#", "",
     "the reward box lists every reward of what was earned at once, a row each: a late game's many run past the window's foot"},
    {"early late", "town/level-up house/special items", COVERED, "？？？？？？？？", "box",
     "an item not found yet is veiled on purpose by a box drawn over its row"},
    // The camp.
    {"early late", "camp/skills list", COVERED, "アビリティ# Lv#", "img1/Menu/Skill_NaN.png",
     "a skill not yet open is covered on purpose by its locked plate"},
    {"early late", "camp/items categories", FAINT, "？？？？？？？？", "img1/System/ChoiceBar_L.png",
     "while a category is chosen the list is a preview drawn at strength 64, and an item never found is greyed in it"},
    {"late", "camp/items categories", FAINT, "×#", "img1/System/ChoiceBar_L.png",
     "while a category is chosen the list is a preview drawn at strength 64 over the veiled member panels"},
    {"early late", "camp/items categories", FAINT, "/#", "box",
     "while a category is chosen the list of two pages is a preview drawn at strength 64, its page count with it"},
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
