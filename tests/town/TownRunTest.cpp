// A headless run of the real frame loop with the generated content: a new game from the title
// arrives in the square, visits every place and comes back (buying and selling in the shop,
// moving a member and storing a favourite in the party house), leaves through the labyrinth gate
// for floor 1, and the camp menu's escape brings the party back to the square.
#include <gtest/gtest.h>

#include <csignal>
#include <iterator>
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
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "tests/town/TownRunSupport.h"
#include "town/CTown.h"

namespace {

// One scripted press inside a place, made once the place is in `state`; a named screenshot
// is taken first, once the screen has settled.
struct Errand {
    int state;
    int key;
    const char* shot;
};

// Buys item 1 twice and sells one back.
constexpr Errand kShopErrand[] = {
    {1, PAD_INPUT_1, nullptr},  {10, PAD_INPUT_1, nullptr},   {11, PAD_INPUT_1, "shop_buy_list.png"},
    {11, PAD_INPUT_1, nullptr}, {11, PAD_INPUT_2, nullptr},   {10, PAD_INPUT_2, nullptr},
    {1, PAD_INPUT_DOWN, nullptr}, {1, PAD_INPUT_1, nullptr},  {20, PAD_INPUT_1, nullptr},
    {21, PAD_INPUT_1, nullptr}, {21, PAD_INPUT_2, nullptr},   {20, PAD_INPUT_2, nullptr},
};

// Moves character 4 from front slot 3 to reserve slot 7, then stores the party as favourite 1.
constexpr Errand kPartyHouseErrand[] = {
    {1, PAD_INPUT_1, nullptr},      {10, PAD_INPUT_RIGHT, nullptr}, {10, PAD_INPUT_RIGHT, nullptr},
    {10, PAD_INPUT_RIGHT, nullptr}, {10, PAD_INPUT_4, nullptr},     {10, PAD_INPUT_UP, nullptr},
    {10, PAD_INPUT_1, nullptr},     {11, PAD_INPUT_RIGHT, nullptr}, {11, PAD_INPUT_DOWN, nullptr},
    {11, PAD_INPUT_1, "party_house_formation.png"}, {10, PAD_INPUT_2, nullptr},
    {1, PAD_INPUT_DOWN, nullptr},   {1, PAD_INPUT_DOWN, nullptr},   {1, PAD_INPUT_DOWN, nullptr},
    {1, PAD_INPUT_1, nullptr},      {40, PAD_INPUT_1, nullptr},     {41, PAD_INPUT_LEFT, nullptr},
    {41, PAD_INPUT_1, nullptr},     {40, PAD_INPUT_2, nullptr},
};

// What the run passed through, in order.
struct SquareRun {
    static inline std::vector<std::string> milestones;
    static inline std::string shots;
    static inline townrun::Joypad pad;
    static inline int step = 0;
    static inline int placeRow = 0;
    static inline int handoverFrame = 0;
    static inline int storyFrame = 0;
    static inline int shotResults = 0;
    static inline int floorOnArrival = 0;
    static inline int xOnArrival = 0;
    static inline int yOnArrival = 0;

    static inline int errandStep = 0;  // of the errand of the current place
    static inline int64_t moneyAfterShop = 0;
    static inline int boughtAndKept = 0;
    static inline int formationAfter[12] = {};
    static inline int favouriteAfter[12] = {};
    static inline int favouriteRegistered = 0;

    static void Mark(const std::string& what, int frame) { milestones.push_back(what + " @" + std::to_string(frame)); }
    static void Press(int b) { pad.Press(b); }
    static void Shot(const char* name) { shotResults += townrun::SaveShot(shots, name); }
    // The next press of the place's errand; false once it is done (or the place has none).
    static bool RunErrand(CGameSystem& system, int frame)
    {
        CTown& town = *system.town;
        const Errand* errand = nullptr;
        int steps = 0;
        int state = 0;
        if (town.facility == PLACE_SHOP) {
            errand = kShopErrand;
            steps = static_cast<int>(std::size(kShopErrand));
            state = town.ShopState;
            // A purse for the errand; a new game's hundred buys nothing.
            if (errandStep == 0) system.roster->Set64(Word::money, 1000);
        } else if (town.facility == PLACE_PARTY_HOUSE) {
            errand = kPartyHouseErrand;
            steps = static_cast<int>(std::size(kPartyHouseErrand));
            state = town.PartyHouseState;
        }
        if (errand == nullptr || errandStep >= steps) return false;
        const Errand& e = errand[errandStep];
        if (state != e.state) return true;
        if (e.shot != nullptr) {
            if (system.sceneTimer < 12) return true;
            if (pad.released) Shot(e.shot);
        }
        Press(e.key);
        if (pad.bits != 0) {
            errandStep += 1;
            if (errandStep == steps) Mark("errand done in place " + std::to_string(town.facility), frame);
        }
        return true;
    }
    static void BeforeScene(CGameSystem& system, int /*frame*/)
    {
        // No walking yet: the labyrinth's camp key is pressed for it once the floor is entered.
        if (step == 7 && system.sceneState == SCENE_LABYRINTH) {
            system.campMenu->origin = CAMP_FROM_LABYRINTH;
            system.sceneState = SCENE_CAMP_MENU;
            system.sceneTimer = 1;
            step = 8;
        }
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CTown& town = *system.town;
        pad.bits = 0;
        switch (step) {
        case 0:  // the title: past the splash, up to New Game, decide
            if (system.sceneState == SCENE_TOWN) {
                handoverFrame = frame;
                Mark("town", frame);
                step = 1;
            } else {
                townrun::PressTowardsNewGame(system, pad);
            }
            break;
        case 1:  // the first story, then the square's arrival
            if (system.sceneState == SCENE_EVENT && storyFrame == 0) {
                storyFrame = frame;
                Mark("story 30", frame);
            }
            if (system.sceneState == SCENE_TOWN && town.squareState == 1) {
                Mark("square", frame);
                Shot("town_square.png");
                step = 2;
            }
            break;
        case 2: {  // each place but the gates, in and out
            static constexpr int kRows[] = {0, 1, 2, 3, 4, 6};
            if (placeRow == 6) {
                step = 4;
                break;
            }
            const int row = kRows[placeRow];
            if (town.facility == 0 && town.squareState == 1) {
                Press(town.squareCursor == row ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == row + 1 && RunErrand(system, frame)) {
            } else if (town.facility == row + 1 && townrun::PlaceTakesInput(town)) {
                Press(PAD_INPUT_2);
                if (pad.bits != 0) {
                    Mark("place " + std::to_string(row + 1), frame);
                    if (row == 3) Shot("town_shop.png");
                    step = 3;
                }
            }
            break;
        }
        case 3:
            if (town.facility == 0 && town.squareState == 1) {
                placeRow += 1;
                errandStep = 0;
                step = 2;
            }
            break;
        case 4:  // the labyrinth gate
            if (town.facility == 0 && town.squareState == 1) {
                Press(town.squareCursor == 5 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_LABYRINTH_GATE && town.GateState == 1) {
                Mark("gate", frame);
                Shot("labyrinth_gate_list.png");
                step = 5;
            }
            break;
        case 5:
            if (town.GateState == 1) Press(town.WarpCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            if (town.GateState == 10) step = 6;
            break;
        case 6:
            if (system.sceneState == SCENE_LABYRINTH) {
                Mark("floor", frame);
                floorOnArrival = system.labyrinth->Floor;
                xOnArrival = system.labyrinth->PosX;
                yOnArrival = system.labyrinth->PosY;
                step = 7;
            }
            break;
        case 8: {  // the camp menu: escape, yes
            const CCampMenu& camp = *system.campMenu;
            if (system.sceneState == SCENE_TOWN) {
                Mark("back in town", frame);
                step = 9;
            } else if (camp.screen == CAMP_TOP && camp.topState == TOP_CHOOSING) {
                Press(camp.topCursor == 3 ? PAD_INPUT_1 : PAD_INPUT_RIGHT);
            } else if (camp.screen == CAMP_ESCAPE && camp.escapeState == 0) {
                Press(system.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
            }
            break;
        }
        case 9:
            if (town.squareState == 1) {
                Mark("square again, row " + std::to_string(town.squareCursor), frame);
                moneyAfterShop = system.roster->Get64(Word::money);
                boughtAndKept = ItemStock::GetCount(1);
                for (int i = 0; i < 12; ++i) {
                    formationAfter[i] = system.roster->GetFormation(i);
                    favouriteAfter[i] = town.FavouriteFormations[0][i];
                }
                favouriteRegistered = town.FavouriteRegistered[0];
                return false;
            }
            break;
        default: break;
        }
        KitTest_SetJoypad(pad.bits);
        return true;
    }
};

TEST(TownRun, ANewGameVisitsTheTownAndLeavesForTheFirstFloor)
{
    std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    SquareRun::shots = partytest::ScreenshotDir();
    SquareRun::milestones.clear();

    WinMainTestHooks hooks;
    hooks.frameLimit = 3000;
    hooks.afterStartUp = townrun::TurnOffScreenEffect;
    hooks.beforeScene = SquareRun::BeforeScene;
    hooks.afterFrame = SquareRun::AfterFrame;
    ASSERT_EQ(townrun::RunWinMain(content, hooks), 0);
    for (const std::string& m : SquareRun::milestones) std::printf("%s\n", m.c_str());
    ASSERT_EQ(SquareRun::step, 9) << "the run stopped early";
    // The title hands over; the town's first frame starts the story, which returns on the next.
    EXPECT_EQ(SquareRun::storyFrame, SquareRun::handoverFrame + 1);
    EXPECT_EQ(SquareRun::floorOnArrival, 1);
    EXPECT_EQ(SquareRun::xOnArrival, 65);
    EXPECT_EQ(SquareRun::yOnArrival, 65);
    EXPECT_EQ(SquareRun::milestones.back().rfind("square again, row 0", 0), 0u);
    EXPECT_EQ(SquareRun::shotResults, 5);
    // Two of item 1 bought at 240, one sold back for 48.
    EXPECT_EQ(SquareRun::moneyAfterShop, 1000 - 480 + 48);
    EXPECT_EQ(SquareRun::boughtAndKept, 1);
    // Character 4 moved to the reserve and the party stored; the trip to the floor kept it.
    const int expected[12] = {1, 2, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(SquareRun::formationAfter[i], expected[i]) << i;
        EXPECT_EQ(SquareRun::favouriteAfter[i], expected[i]) << i;
    }
    EXPECT_EQ(SquareRun::favouriteRegistered, 1);
}

}  // namespace
