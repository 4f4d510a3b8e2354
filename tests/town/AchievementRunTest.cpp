// A headless run of the real frame loop with the generated content: a new game with a thousand
// battles won arrives in the square, the announcement earns the first three achievements, and
// their rewards are listed and granted before the square takes input.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "town/CTown.h"
#include "tests/town/TownRunSupport.h"

namespace {

// Static state shared by the frame hooks and the test body, which reads the recorded values after
// the run has returned.
struct RecordsVisit {
    static inline std::string shots;
    static inline int bits = 0;
    static inline int released = 0;
    static inline int step = 0;
    static inline int shotResults = 0;
    static inline int queuedAtWindow[4] = {};
    static inline int granted13 = -1;
    static inline int granted801 = -1;
    static inline int statesAfter[4] = {};

    // Alternates between sending nothing and sending b on successive calls. The first call after
    // start sends nothing, so a button held across frames arrives as separate presses with a
    // released frame between them.
    static void Press(int b)
    {
        if (released) {
            bits = b;
            released = 0;
        } else {
            bits = 0;
            released = 1;
        }
    }
    // A screenshot counts only when the save returns 0, and the test expects all three to count.
    static void Shot(const char* name)
    {
        const std::string path = shots + "/" + name;
        shotResults += KitTest_SavePng(DX_SCREEN_BACK, path.c_str()) == 0 ? 1 : 0;
    }
    static void AfterStartUp(CGameSystem& system) { system.screenEffect = 0; }
    // Returning false ends the run; each frame starts with the pad released and sets it only where
    // Press is called.
    static bool AfterFrame(CGameSystem& system, int /*frame*/)
    {
        CTown& town = *system.town;
        bits = 0;
        switch (step) {
        case 0:  // the title: New Game; the thousand battles are set as the town takes over
            // The battle count is written on the first frame of the town scene, so the arrival
            // check already sees 1000 wins.
            if (system.sceneState == SCENE_TOWN) {
                system.roster->words[Word::battlesWon] = 1000;
                step = 1;
            } else if (system.title->titleState == 0) Press(PAD_INPUT_1);
            else if (system.title->titleState == 1 && system.sceneTimer >= 60) {
                // The cursor is moved up until it rests on entry 0, and only then confirmed.
                Press(system.title->menuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
            }
            break;
        case 1:  // the announcement's grid once the new cells have flashed
            // This fires on one exact frame of state 1000, so the step waits for that frame rather
            // than firing on the first one seen.
            if (town.squareState == 1000 && system.sceneTimer == 100) {
                Shot("achievements_announced.png");
                step = 2;
            }
            break;
        case 2:  // the reward window, read and closed
            if (town.squareState == 1001 && system.sceneTimer == 20) {
                // The queue is copied while the window is open, because the grant empties it once
                // the window closes.
                for (int q = 0; q < 4; ++q) queuedAtWindow[q] = town.rewardQueue[q];
                Shot("achievement_rewards.png");
                step = 3;
            }
            break;
        case 3:
            // Decide is sent every other frame until the square leaves the reward window.
            if (town.squareState == 1001) Press(PAD_INPUT_1);
            // State 1 means the window has closed and the grant has run, so the stock and the
            // states are final here.
            if (town.squareState == 1) {
                granted13 = ItemStock::count[13];
                granted801 = ItemStock::count[801];
                for (int i = 0; i < 4; ++i) statesAfter[i] = system.roster->words[Word::achievementStates + i];
                Shot("square_after_rewards.png");
                return false;
            }
            break;
        default: break;
        }
        // The mask chosen above is applied after every frame that continues the run.
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(AchievementRun, AThousandBattlesAreAnnouncedAndRewardedOnArrival)
{
    std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    RecordsVisit::shots = partytest::ScreenshotDir();

    const WinMainTestHooks hooks = HooksOf<RecordsVisit>(1500);
    const int result = townrun::RunWinMain(content, hooks);
    ASSERT_EQ(result, 0);
    // A step below 3 means the square never reached state 1 after the window.
    ASSERT_EQ(RecordsVisit::step, 3) << "the run stopped early";
    // The queue order matches the earning order: 13 for achievement 0, then 801 twice. Slot 3
    // stays empty.
    EXPECT_EQ(RecordsVisit::queuedAtWindow[0], 13);
    EXPECT_EQ(RecordsVisit::queuedAtWindow[1], 801);
    EXPECT_EQ(RecordsVisit::queuedAtWindow[2], 801);
    EXPECT_EQ(RecordsVisit::queuedAtWindow[3], 0);
    EXPECT_EQ(RecordsVisit::granted13, 1);
    EXPECT_EQ(RecordsVisit::granted801, 2);
    // 0 and 2 are earned (state 2); 3 was only revealed (state 1) by its earned neighbour.
    EXPECT_EQ(RecordsVisit::statesAfter[0], 2);
    EXPECT_EQ(RecordsVisit::statesAfter[2], 2);
    EXPECT_EQ(RecordsVisit::statesAfter[3], 1);
    EXPECT_EQ(RecordsVisit::shotResults, 3);
}

}  // namespace
