// A headless run of the real frame loop with the generated content: a new game saves into slot 1
// at the save house, spends its money, loads the slot back and browses the records house's
// compendium, with screenshots of the slot list and of the compendium.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"
#include "party/CPartyRoster.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "town/CTown.h"
#include "tests/town/TownRunSupport.h"

namespace {

constexpr int64_t kSavedMoney = 4242;

struct SaveVisit {
    static inline std::vector<std::string> milestones;
    static inline std::string shots;
    static inline int bits = 0;
    static inline int released = 0;
    static inline int step = 0;
    static inline int waited = 0;
    static inline int shotResults = 0;
    static inline int slotOneAfterSave = 0;
    static inline int64_t moneyAfterLoad = 0;
    static inline int compendiumLast = -1;
    static inline int shownId = 0;

    static void Mark(const std::string& what, int frame) { milestones.push_back(what + " @" + std::to_string(frame)); }
    // A press lasts one frame, then one frame of nothing, so every press is a fresh one.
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
    // The title's own run is another test's: the game starts as its New Game leaves it.
    static void AfterStartUp(CGameSystem& system)
    {
        system.screenEffect = 0;  // the glow is the core's and slow under the sanitizers
        system.sceneTimer = 0;
        system.sceneState = SCENE_TOWN;
        system.LoadGame(0);
    }
    // Moves the square's cursor to a row and enters it.
    static void ToPlace(const CTown& town, int row)
    {
        Press(town.squareCursor == row ? PAD_INPUT_1 : PAD_INPUT_DOWN);
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CTown& town = *system.town;
        CPartyRoster& roster = *system.roster;
        bits = 0;
        switch (step) {
        case 0:
            Mark("town", frame);
            step = 1;
            break;
        case 1:  // the square: some battles behind the party, then the save house
            if (system.sceneState == SCENE_TOWN && town.facility == 0 && town.squareState == 1) {
                if (roster.words[Word::battlesWon] == 0) {
                    roster.words[Word::battlesWon] = 6;
                    roster.words[Word::DefeatCounts + 101] = 3;
                    roster.words[Word::DefeatCounts + 102] = 1;
                    roster.words[Word::DefeatCounts + 103] = 2;
                    roster.Set64(Word::money, kSavedMoney);
                    Mark("square", frame);
                }
                ToPlace(town, 6);
            } else if (town.facility == PLACE_SAVE_HOUSE && town.SaveHouseState == 1) {
                step = 2;
            }
            break;
        case 2:  // save into slot 1: decide, decide, Yes
            if (town.SaveHouseState == 1) Press(PAD_INPUT_1);
            else if (town.SaveHouseState == 10 && system.sceneTimer >= 20) Press(PAD_INPUT_1);
            else if (town.SaveHouseState == 11) Press(system.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
            else if (town.SaveHouseState == 12) {
                Mark(town.SaveFailed ? "save failed" : "saved", frame);
                slotOneAfterSave = town.SlotUsedFlags[1];
                roster.Set64(Word::money, 1);
                step = 3;
                waited = 0;
            }
            break;
        case 3:  // back to the slot list, shown, then to the menu and into the load list
            if (town.SaveHouseState == 12) Press(PAD_INPUT_2);
            else if (town.SaveHouseState == 10 && ++waited == 8) Shot("save_house_slots.png");
            else if (town.SaveHouseState == 10 && waited > 8) Press(PAD_INPUT_2);
            else if (town.SaveHouseState == 1) Press(town.SaveMenuCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            else if (town.SaveHouseState == 20 && system.sceneTimer >= 20) Press(PAD_INPUT_1);
            else if (town.SaveHouseState == 21) Press(system.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
            else if (town.SaveHouseState == 22) step = 4;
            break;
        case 4:  // the load hands over to the square
            if (town.facility == 0) {
                Mark("loaded, square row " + std::to_string(town.squareCursor), frame);
                moneyAfterLoad = roster.Get64(Word::money);
                step = 5;
            }
            break;
        case 5:  // the records house, its compendium, one step down
            if (town.facility == 0 && town.squareState == 1) ToPlace(town, 4);
            else if (town.facility == PLACE_RECORDS_HOUSE && town.RecordsState == 1) Press(PAD_INPUT_1);
            else if (town.RecordsState == 10) {
                compendiumLast = town.DefeatedEnemyLast;
                Press(PAD_INPUT_DOWN);
                if (bits != 0) {
                    step = 6;
                    waited = 0;
                }
            }
            break;
        case 6:
            if (++waited == 20) {
                Mark("compendium", frame);
                shownId = town.DefeatedEnemyList[town.RecordsCursorA][0];
                Shot("records_compendium.png");
                return false;
            }
            break;
        default: break;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(SaveHouseRun, ANewGameSavesLoadsItBackAndBrowsesTheCompendium)
{
    std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    SaveVisit::shots = partytest::ScreenshotDir();
    SaveVisit::milestones.clear();

    const WinMainTestHooks hooks = HooksOf<SaveVisit>(1000);
    const int result = townrun::RunWinMain(content, hooks);

    ASSERT_EQ(result, 0);
    for (const std::string& m : SaveVisit::milestones) std::printf("%s\n", m.c_str());
    ASSERT_EQ(SaveVisit::step, 6) << "the run stopped early";
    EXPECT_EQ(SaveVisit::slotOneAfterSave, 1);
    EXPECT_EQ(SaveVisit::moneyAfterLoad, kSavedMoney);
    EXPECT_EQ(SaveVisit::compendiumLast, 2);
    EXPECT_EQ(SaveVisit::shownId, 102);
    EXPECT_EQ(SaveVisit::shotResults, 2);
}

}  // namespace
