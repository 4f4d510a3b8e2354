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

// Findings the screens' own drawing makes and no placeholder can mend.
constexpr legibility::Explained kExplained[] = {
    {"none", "", CUT, "", "", "placeholder row"},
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

TEST(Legibility, DISABLED_EarlyTour)
{
    RunAndJudge(false);
}

TEST(Legibility, DISABLED_LateTour)
{
    RunAndJudge(true);
}

}  // namespace
