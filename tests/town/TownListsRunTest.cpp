// A headless run of the real frame loop with the generated content: a new game whose party has
// set the checkpoints 201 and 1402 and reached floor 4 finds both warp points on the labyrinth
// gate's list after the start of floor 1, then opens the shop's buy list of sub equipment.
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
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "town/CTown.h"

namespace {

// The town's first story: marks itself done and returns to the town.
struct FirstStory : CEvent {
    FirstStory(CEventManager* manager, int x, int y, int number, int param)
    {
        Attach(manager, x, y, number, param, 1, 0);
    }
    int Update() override
    {
        Manager->eventFlags[Number] = 2;
        return -1;
    }
};

CEvent* MakeFirstStory(CEventManager* manager, int x, int y, int number, int param)
{
    return number == 30 ? new FirstStory(manager, x, y, number, param) : nullptr;
}

struct ListsRun {
    static inline std::string shots;
    static inline int bits = 0;
    static inline int released = 0;
    static inline int step = 0;
    static inline int shotResults = 0;
    static inline int waitUntil = 0;
    static inline std::vector<int> offered;
    static inline std::vector<int> stock;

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
    static void Shot(const char* name)
    {
        const std::string path = shots + "/" + name;
        shotResults += KitTest_SavePng(DX_SCREEN_BACK, path.c_str()) == 0 ? 1 : 0;
    }
    static void AfterStartUp(CGameSystem& system)
    {
        system.screenEffect = 0;  // the glow is slow under the sanitizers
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CTown& town = *system.town;
        bits = 0;
        switch (step) {
        case 0:  // the title: New Game
            if (system.sceneState == SCENE_TOWN) step = 1;
            else if (system.title->titleState == 0) Press(PAD_INPUT_1);
            else if (system.title->titleState == 1 && system.sceneTimer >= 60) {
                Press(system.title->menuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
            }
            break;
        case 1:  // the square: the progress of earlier expeditions
            if (system.sceneState == SCENE_TOWN && town.squareState == 1) {
                system.events->eventFlags[201] = 2;
                system.events->eventFlags[1402] = 2;
                system.roster->words[Word::deepestFloor] = 4;
                step = 2;
            }
            break;
        case 2:  // the labyrinth gate's list, then back
            if (town.facility == PLACE_SQUARE && town.squareState == 1) {
                Press(town.squareCursor == PLACE_LABYRINTH_GATE - 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_LABYRINTH_GATE && town.GateState == 1) {
                Shot("townlists_gate_list.png");
                offered.assign(town.WarpList, town.WarpList + town.WarpListLast + 1);
                step = 3;
            }
            break;
        case 3:  // the shop: buy, sub equipment
            if (town.facility == PLACE_LABYRINTH_GATE && town.GateState == 1) {
                Press(PAD_INPUT_2);
            } else if (town.facility == PLACE_SQUARE && town.squareState == 1) {
                Press(town.squareCursor == PLACE_SHOP - 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_SHOP && town.ShopState == 1) {
                Press(PAD_INPUT_1);
            } else if (town.facility == PLACE_SHOP && town.ShopState == 10) {
                Press(town.ShopCategory == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_SHOP && town.ShopState == 11) {
                waitUntil = frame + 30;  // the list's ring settles
                step = 4;
            }
            break;
        case 4:
            if (frame >= waitUntil) {
                Shot("townlists_shop_buy_list.png");
                stock.assign(town.ShopList, town.ShopList + town.ShopListLast + 1);
                step = 5;
                return false;
            }
            break;
        default: break;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(TownListsRun, TheGateAndTheShopShowWhatTheProgressOpened)
{
    std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    ListsRun::shots = partytest::ScreenshotDir();

    int result = -1;
    {
        content_test::InFolder inGame(content);
        KitTest_Reset();
        KitTest_SetPacing(false);
        KitTest_SetJoypad(0);
        SetTestEventMaker(MakeFirstStory);
        WinMainTestHooks hooks;
        hooks.frameLimit = 1500;
        hooks.afterStartUp = ListsRun::AfterStartUp;
        hooks.afterFrame = ListsRun::AfterFrame;
        WinMain_SetTestHooks(hooks);
        alarm(1200);
        result = WinMain();
        alarm(0);
        WinMain_SetTestHooks({});
        SetTestEventMaker(nullptr);
        KitTest_Reset();
    }
    ASSERT_EQ(result, 0);
    ASSERT_EQ(ListsRun::step, 5) << "the run stopped early in step " << ListsRun::step;
    EXPECT_EQ(ListsRun::offered, (std::vector<int>{0, 100, 201, 1402}));
    EXPECT_EQ(ListsRun::stock, (std::vector<int>{205, 209, 213, 217, 221, 201, 206, 210, 214, 218, 222, 202}));
    EXPECT_EQ(ListsRun::shotResults, 2);
}

}  // namespace
