// The whole story, played headless through the real frame loop by the route's player: from the
// title's New Game to the ending, the epilogue and the post-game's last scene, in a game folder
// of its own. The random generator's seed comes from DUSK_STORY_SEED, so the run can be tried
// with any; the route decides from the game's state alone. It leaves its route log in the tests'
// folder and its screenshots beside the others.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/WinMainTest.h"
#include "tests/events/story/StoryRunSupport.h"
#include "tests/game/StoryRoute.h"
#include "tests/game/StoryRunDriver.h"
#include "tests/legibility/Judge.h"
#include "tests/legibility/Looker.h"
#include "tests/legibility/SceneKey.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kDefaultStorySeed = 20261215;

uint32_t StorySeed()
{
    const char* text = std::getenv("DUSK_STORY_SEED");
    if (text == nullptr || *text == '\0') return kDefaultStorySeed;
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

// While a route is being worked on, a run can keep its saves (DUSK_STORY_KEEP=folder) and a
// later run can go on from one of them (DUSK_STORY_RESUME=folder:slot): it loads the slot from
// the title and carries on after the route's step that saved it.
std::string EnvText(const char* name)
{
    const char* text = std::getenv(name);
    return text == nullptr ? "" : text;
}

int ResumeAfterSave(const std::string& resume, const fs::path& game)
{
    const size_t colon = resume.rfind(':');
    if (colon == std::string::npos) return -1;
    const int slot = std::atoi(resume.c_str() + colon + 1);
    for (int i = 0; i < static_cast<int>(std::size(wholestory::kRoute)); ++i) {
        const wholestory::Step& step = wholestory::kRoute[i];
        if (step.kind != wholestory::STEP_SAVE || step.arg != slot) continue;
        fs::copy(fs::path(resume.substr(0, colon)) / "save", game / "save",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        wholestory::Player::detour.push_back(wholestory::Load(slot));
        wholestory::Player::current = i + 1;
        return slot;
    }
    return -1;
}

struct StoryRun {
    static inline uint32_t seed = kDefaultStorySeed;
    // The legibility check looks once at each scene the run passes (it draws only those frames
    // and the few before them); what it finds is judged after the run.
    static inline legibility::Looker* looker = nullptr;
    static inline std::set<std::string> looked;
    static inline std::string lastKey;
    static inline int framesOnKey = 0;
    static constexpr int kStoryWaitFrames = 30;
    // The screen effect stays on, as a new game has it: the run draws only the frames it keeps
    // and looks at, and those the player would see with it.
    static void AfterStartUp(CGameSystem& /*system*/)
    {
        KitTest_SeedRand(seed);
    }
    static void BeforeScene(CGameSystem& system, int frame)
    {
        wholestory::Player::BeforeScene(system, frame);
        if (looker != nullptr) looker->BeforeScene(system);
    }
    static void BeforeEffect(CGameSystem& /*system*/)
    {
        if (looker != nullptr) looker->BeforeEffect();
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        if (looker != nullptr && looker->Busy()) {
            looker->AfterFrame();
        } else if (looker != nullptr) {
            // A scene is looked at once it has stood a while: its fade-in is over by then.
            const std::string key = legibility::SceneKey(system);
            framesOnKey = key == lastKey ? framesOnKey + 1 : 0;
            lastKey = key;
            if (!key.empty() && framesOnKey >= kStoryWaitFrames && looked.insert(key).second)
                looker->Begin("story/" + key, kStoryLookFrames);
        }
        return wholestory::Player::AfterFrame(system, frame);
    }
    // A scene that does not stand still this long is passed by: the route moves on through it.
    static constexpr int kStoryLookFrames = 12;
};

// Findings of the whole-story run that the screens' own drawing makes and no placeholder can
// mend.
constexpr legibility::Explained kStoryExplained[] = {
    {"story", "story/labyrinth/floor 21", legibility::CROSSED, "/#", "img1/System/CharaBase3.png",
     "a member's maximum HP of seven digits runs past its panel's edge"},
    {"story", "story/labyrinth/floor 21", legibility::COVERED, "/#", "img1/System/CharaBase1.png",
     "a member's maximum HP of seven digits runs past its panel's edge, under the next panel"},
    {"story", "story/labyrinth/floor 47", legibility::CROSSED, "/#", "img1/System/CharaBase3.png",
     "a member's maximum HP of seven digits runs past its panel's edge"},
    {"story", "story/labyrinth/floor 47", legibility::COVERED, "/#", "img1/System/CharaBase1.png",
     "a member's maximum HP of seven digits runs past its panel's edge, under the next panel"},
    {"story", "story/labyrinth/floor 48", legibility::CROSSED, "/#", "img1/System/CharaBase3.png",
     "a member's maximum HP of seven digits runs past its panel's edge"},
    {"story", "story/labyrinth/floor 48", legibility::COVERED, "/#", "img1/System/CharaBase1.png",
     "a member's maximum HP of seven digits runs past its panel's edge, under the next panel"},
};

// Marks (gauges' fills, rings, cursors, the chosen entry's plates and lights) that the run's
// scenes leave unseen on purpose, with the figures.
constexpr const char* kSymbolRingsUnderGlyphs =
    "an event cell's symbol is its glyph drawn over a pair of turning rings: the placeholder glyphs "
    "(img1/Event/EventSymbol01, 02, 16) fill the rings' breadth and cover them whole (282 to 622 pixels)";
constexpr std::initializer_list<legibility::Explained> kStoryExcusedMarks = {
    {"story", "story/", legibility::UNSEEN, "the small ring", "img1/Town/AcsCircleS.png (alpha 255, brightness",
     kSymbolRingsUnderGlyphs},
};

TEST(WholeStoryRun, FromNewGameThroughTheEndingAndThePostGame)
{
    using wholestory::Player;
    content_test::TempDir temp;
    ASSERT_FALSE(temp.path().empty());
    ASSERT_EQ(partytest::CopyGeneratedContentTo(temp.path().string()), "");
    const fs::path logPath = fs::absolute("story_route.log");

    Player::Reset();
    Player::route = wholestory::kRoute;
    Player::routeLength = static_cast<int>(std::size(wholestory::kRoute));
    Player::answers = wholestory::kAnswers;
    Player::answerCount = static_cast<int>(std::size(wholestory::kAnswers));
    Player::huntingGrounds = wholestory::kHuntingGrounds;
    Player::huntingGroundCount = static_cast<int>(std::size(wholestory::kHuntingGrounds));
    // The detours that make a need hold are taken only when the seed leaves it unmet; for work on
    // the route, DUSK_STORY_DETOURS=all takes each once.
    Player::takeEveryDetour = EnvText("DUSK_STORY_DETOURS") == "all";
    Player::shots = partytest::ScreenshotDir();
    Player::frameLimit = 2000000;
    Player::logPath = logPath.string();
    std::ofstream(logPath) << "seed " << StorySeed() << "\n";
    StoryRun::seed = StorySeed();
    const std::string resume = EnvText("DUSK_STORY_RESUME");
    if (!resume.empty()) {
        ASSERT_GT(ResumeAfterSave(resume, temp.path()), 0) << "no saved step to go on from: " << resume;
    }

    legibility::Looker looker(temp.path().string());
    // The run plays on while it looks: the tours, which stand still, judge pulses over their cycle.
    looker.cycles = false;
    const fs::path findings = fs::absolute("legibility/story");
    fs::create_directories(findings / "shots");
    looker.shots = (findings / "shots").string();
    StoryRun::looker = &looker;
    StoryRun::looked.clear();
    StoryRun::lastKey.clear();
    StoryRun::framesOnKey = 0;

    WinMainTestHooks hooks;
    hooks.afterStartUp = StoryRun::AfterStartUp;
    hooks.beforeScene = StoryRun::BeforeScene;
    hooks.beforeEffect = StoryRun::BeforeEffect;
    hooks.afterFrame = StoryRun::AfterFrame;
    content_test::InFolder inGame(temp.path().string());
    KitTest_Reset();
    KitTest_SetPacing(false);
    KitTest_SetJoypad(0);
    WinMain_SetTestHooks(hooks);
    alarm(2400);
    const int result = WinMain();
    alarm(0);
    WinMain_SetTestHooks({});
    StoryRun::looker = nullptr;
    KitTest_Reset();

    const std::string keep = EnvText("DUSK_STORY_KEEP");
    if (!keep.empty()) {
        fs::create_directories(fs::path(keep) / "save");
        fs::copy(temp.path() / "save", fs::path(keep) / "save", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    std::ofstream(logPath, std::ios::app) << Player::frames << " frames, " << Player::battles << " battles, "
                                          << Player::rests << " rests\n";
    std::printf("route log: %s (%d frames, %d battles)\n", logPath.c_str(), Player::frames, Player::battles);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(Player::failure.empty()) << Player::failure;
    ASSERT_TRUE(Player::finished) << "the route stopped at step " << Player::current;

    // The ending marked the story cleared in the settings file of the run's own game folder.
    const std::vector<uint8_t> settings = content_test::ReadBytes(temp.path() / "save" / "sys.ngd");
    ASSERT_GE(settings.size(), 10u);
    EXPECT_EQ(settings[7], 1) << "the story's clear mark";
    EXPECT_EQ(settings[9], 1) << "the clear mark of the four pillars";
    EXPECT_EQ(Player::shotsWritten, Player::shotsTaken);

    // Every word of the scenes it looked at reads.
    ASSERT_TRUE(looker.log.Write(findings.string()));
    std::printf("legibility story: %d looks, %d settled, %d screens, %d frames, %d words judged, %zu findings (%s)\n",
                looker.looks, looker.settled, looker.log.Screens(), looker.log.Frames(), looker.log.Words(),
                looker.log.Rows().size(), (findings / "findings.tsv").c_str());
    std::vector<std::string> unexplained, stale;
    legibility::CheckAgainst(looker.log, kStoryExplained, int(std::size(kStoryExplained)), "story", unexplained, stale);
    for (const std::string& u : unexplained) ADD_FAILURE() << "unexplained finding: " << u;
    // Another seed takes another road through the story, which meets other scenes: only the
    // default road must meet every row.
    for (const std::string& st : stale) {
        if (StorySeed() == kDefaultStorySeed) ADD_FAILURE() << "explained finding no longer found: " << st;
        else std::printf("explained finding not met on this road: %s\n", st.c_str());
    }

    // Every mark of a state they show is seen.
    ASSERT_TRUE(looker.marks.Write((findings / "marks").string()));
    std::printf("legibility story: %d marks judged, %zu unseen (%s)\n", looker.marksJudged, looker.marks.Rows().size(),
                (findings / "marks" / "findings.tsv").c_str());
    std::vector<std::string> unseen, excusedStale;
    legibility::CheckAgainst(looker.marks, kStoryExcusedMarks.begin(), int(kStoryExcusedMarks.size()), "story", unseen,
                             excusedStale);
    for (const std::string& u : unseen) ADD_FAILURE() << "unexplained finding: " << u;
    for (const std::string& st : excusedStale) {
        if (StorySeed() == kDefaultStorySeed) ADD_FAILURE() << "excused mark no longer found: " << st;
        else std::printf("excused mark not met on this road: %s\n", st.c_str());
    }
}

}  // namespace
