// A headless run of the real frame loop with the generated content: a new game whose party has
// set the checkpoints 201 and 1402 and reached floor 4 finds both warp points on the labyrinth
// gate's list after the start of floor 1, then opens the shop's buy list of sub equipment.
#include <gtest/gtest.h>

#include <string>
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
#include "tests/town/TownRunSupport.h"
#include "town/CTown.h"

namespace {

// The run's progress lives in static members because AfterFrame is a static function called once
// per frame. Step goes from 0 to 5 as each screen is reached.
struct ListsRun {
    static inline std::string shots;
    static inline townrun::Joypad pad;
    static inline int step = 0;
    static inline int shotResults = 0;
    static inline int waitUntil = 0;
    static inline std::vector<int> offered;
    static inline std::vector<int> stock;

    static void Press(int b) { pad.Press(b); }
    static void Shot(const char* name) { shotResults += townrun::SaveShot(shots, name); }
    // Gets the frame count and picks the next frame's joypad from the scene and the step.
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CTown& town = *system.town;
        // The pad is cleared every frame, so a press lasts one frame unless it is given again.
        pad.bits = 0;
        switch (step) {
        case 0:  // the title: New Game
            if (system.sceneState == SCENE_TOWN) step = 1;
            else townrun::PressTowardsNewGame(system, pad);
            break;
        case 1:  // the square: the progress of earlier expeditions
            if (system.sceneState == SCENE_TOWN && town.squareState == 1) {
                // The progress is written straight into the event flags and the deepest floor once
                // the square takes input, before the gate's list is built.
                system.events->eventFlags[201] = 2;
                system.events->eventFlags[1402] = 2;
                system.roster->words[Word::deepestFloor] = 4;
                step = 2;
            }
            break;
        case 2:  // the labyrinth gate's list, then back
            if (town.facility == PLACE_SQUARE && town.squareState == 1) {
                // The place ids used here are one higher than squareCursor, so the cursor is
                // compared with the place minus one. Down is pressed until they match, then button
                // 1.
                Press(town.squareCursor == PLACE_LABYRINTH_GATE - 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_LABYRINTH_GATE && town.GateState == 1) {
                Shot("townlists_gate_list.png");
                // WarpListLast is the last index, so the copy takes WarpListLast + 1 entries.
                offered.assign(town.WarpList, town.WarpList + town.WarpListLast + 1);
                step = 3;
            }
            break;
        case 3:  // the shop: buy, sub equipment
            if (town.facility == PLACE_LABYRINTH_GATE && town.GateState == 1) {
                // Button 2 leaves the gate's list so the walk to the shop can start from the
                // square.
                Press(PAD_INPUT_2);
            } else if (town.facility == PLACE_SQUARE && town.squareState == 1) {
                Press(town.squareCursor == PLACE_SHOP - 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_SHOP && town.ShopState == 1) {
                // Button 1 on the menu's starting row leads to state 10, the categories of the buy
                // list.
                Press(PAD_INPUT_1);
            } else if (town.facility == PLACE_SHOP && town.ShopState == 10) {
                // Down moves the category boxes until category 1, the sub equipment, is chosen.
                Press(town.ShopCategory == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_SHOP && town.ShopState == 11) {
                // The shot waits 30 frames rather than being taken on the first frame of state 11.
                waitUntil = frame + 30;  // the list's ring settles
                step = 4;
            }
            break;
        case 4:
            if (frame >= waitUntil) {
                Shot("townlists_shop_buy_list.png");
                stock.assign(town.ShopList, town.ShopList + town.ShopListLast + 1);
                step = 5;
                // The only false return, reached with step at 5, which the test checks.
                return false;
            }
            break;
        default: break;
        }
        KitTest_SetJoypad(pad.bits);
        return true;
    }
};

TEST(TownListsRun, TheGateAndTheShopShowWhatTheProgressOpened)
{
    std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    ListsRun::shots = partytest::ScreenshotDir();

    WinMainTestHooks hooks;
    // The run is bounded at 1500 frames. If it ends before step 5, the check below reports the
    // step it stopped in.
    hooks.frameLimit = 1500;
    hooks.afterStartUp = townrun::TurnOffScreenEffect;
    hooks.afterFrame = ListsRun::AfterFrame;
    ASSERT_EQ(townrun::RunWinMain(content, hooks), 0);
    ASSERT_EQ(ListsRun::step, 5) << "the run stopped early in step " << ListsRun::step;
    // The warp list holds 0 and 100 ahead of the two checkpoints that were set, 201 and 1402.
    EXPECT_EQ(ListsRun::offered, (std::vector<int>{0, 100, 201, 1402}));
    EXPECT_EQ(ListsRun::stock, (std::vector<int>{205, 209, 213, 217, 221, 201, 206, 210, 214, 218, 222, 202}));
    // The SaveShot results are added up, so 2 expects both shots to count.
    EXPECT_EQ(ListsRun::shotResults, 2);
}

}  // namespace
