// A headless run of the real frame loop with the generated content: the town opens the camp
// menu, the player walks through the status pages and the item browser and closes the menu.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEventManager.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

struct CampSnapshot {
    int sceneState;
    int sceneTimer;
    int screen;
    int topState;
    int topCursor;
    int statusState;
    int itemsState;
    int itemsRow;
    int itemsColumn;
};

constexpr int kOpenFrame = 5;
constexpr int kShotFrame = 45;

std::map<int, CampSnapshot> g_snapshots;
std::string g_shotPath;
int g_shotResult = -2;

void StartInTown(CGameSystem& system)
{
    // The glow pass is the core's; leaving it off keeps the run short under the sanitizers.
    system.screenEffect = 0;
    system.sceneState = SCENE_TOWN;
    system.sceneTimer = 0;
    // The prologue is behind this party, so the town takes it in at once.
    system.events->eventFlags[30] = 2;
    // The town keeps the formation's large portraits loaded.
    system.roster->RefreshPortraits();
}

// What the town does when its closing ends: the menu starts on the next frame with timer 1.
void OpenCampFromTown(CGameSystem& system, int frame)
{
    if (frame != kOpenFrame) return;
    system.campMenu->origin = CAMP_FROM_TOWN;
    system.sceneState = SCENE_CAMP_MENU;
    system.sceneTimer = 1;
}

bool Observe(CGameSystem& system, int frame)
{
    const CCampMenu& camp = *system.campMenu;
    g_snapshots[frame] = {system.sceneState, system.sceneTimer, camp.screen,      camp.topState, camp.topCursor,
                          camp.statusState,  camp.itemsState,  camp.itemsRow, camp.itemsColumn};
    if (frame == kShotFrame) g_shotResult = KitTest_SavePng(DX_SCREEN_BACK, g_shotPath.c_str());
    return true;
}

TEST(CampWalk, FromTheTownThroughStatusAndItemsAndBack)
{
    std::string shots = partytest::ScreenshotDir();
    std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    g_shotPath = shots + "/camp_status_page.png";
    g_snapshots.clear();

    // Inputs by the frame that reads them.
    std::map<int, int> presses = {
        {26, PAD_INPUT_1},     {30, PAD_INPUT_1},     {47, PAD_INPUT_1},     {50, PAD_INPUT_1},
        {53, PAD_INPUT_2},     {56, PAD_INPUT_2},     {59, PAD_INPUT_RIGHT}, {62, PAD_INPUT_RIGHT},
        {65, PAD_INPUT_1},     {68, PAD_INPUT_1},     {71, PAD_INPUT_DOWN},  {74, PAD_INPUT_RIGHT},
        {77, PAD_INPUT_2},     {80, PAD_INPUT_2},     {83, PAD_INPUT_2},
    };
    const int lastFrame = 120;
    // Frame 1 reads the state set before the loop; each later frame the one queued after the
    // previous frame's message pump.
    std::vector<int> queue;
    for (int frame = 2; frame <= lastFrame + 1; ++frame) queue.push_back(presses.count(frame) ? presses[frame] : 0);

    int result = -1;
    {
        content_test::InFolder inGame(content);
        KitTest_Reset();
        KitTest_SetPacing(false);
        KitTest_SetJoypad(0);
        KitTest_QueueJoypad(queue);
        WinMainTestHooks hooks;
        hooks.frameLimit = lastFrame;
        hooks.afterStartUp = StartInTown;
        hooks.beforeScene = OpenCampFromTown;
        hooks.afterFrame = Observe;
        WinMain_SetTestHooks(hooks);
        alarm(1200);  // a hung walk fails the test instead of the whole run; slow machines need the room
        result = WinMain();
        alarm(0);
        WinMain_SetTestHooks({});
        KitTest_Reset();
    }
    ASSERT_EQ(result, 0);
    ASSERT_EQ(g_snapshots.size(), static_cast<size_t>(lastFrame));
    EXPECT_EQ(g_shotResult, 0);

    auto at = [](int frame) { return g_snapshots.at(frame); };
    // Twenty frames of fade-in.
    EXPECT_EQ(at(23).topState, TOP_FADING_IN);
    EXPECT_EQ(at(24).topState, TOP_CHOOSING);
    // Status: member choice, the main page, skills, other info, back to the choice and out.
    EXPECT_EQ(at(26).screen, CAMP_STATUS);
    EXPECT_EQ(at(26).statusState, STATUS_CHOOSING);
    EXPECT_EQ(at(30).statusState, STATUS_MAIN);
    EXPECT_EQ(at(kShotFrame).statusState, STATUS_MAIN);
    EXPECT_EQ(at(47).statusState, STATUS_SKILLS);
    EXPECT_EQ(at(50).statusState, STATUS_OTHER);
    EXPECT_EQ(at(53).statusState, STATUS_CHOOSING);
    EXPECT_EQ(at(56).screen, CAMP_TOP);
    // Items: the cursor to entry 2, a category, a row down and a column right, out again.
    EXPECT_EQ(at(62).topCursor, 2);
    EXPECT_EQ(at(65).screen, CAMP_ITEMS);
    EXPECT_EQ(at(68).itemsState, 1);
    EXPECT_EQ(at(71).itemsRow, 1);
    EXPECT_EQ(at(74).itemsColumn, 2);
    EXPECT_EQ(at(77).itemsState, 0);
    EXPECT_EQ(at(80).screen, CAMP_TOP);
    // Closing: thirty frames, then the town with the scene timer at 2.
    EXPECT_EQ(at(83).topState, TOP_FADING_OUT);
    EXPECT_EQ(at(112).sceneState, SCENE_CAMP_MENU);
    EXPECT_EQ(at(113).sceneState, SCENE_TOWN);
    EXPECT_EQ(at(113).sceneTimer, 2);
    EXPECT_EQ(at(113).topState, TOP_FADING_IN);
    EXPECT_EQ(at(113).topCursor, 0);
    EXPECT_EQ(at(lastFrame).sceneState, SCENE_TOWN);
}

}  // namespace
