// A headless run of the real frame loop with the generated content: a new game enters the
// level-up house, raises the first character by two levels, shares out its two points and
// uses a skill-point item on it, leaving screenshots of the result and the allocation.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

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

struct LevelUpVisit {
    static inline std::string shots;
    static inline int bits = 0;
    static inline int released = 0;
    static inline int step = 0;
    static inline int shotResults = 0;
    static inline int settled = 0;
    static inline int startLevel = 0;
    static inline int startPoints = 0;
    static inline int startSkillPoints = 0;
    // What the visit changed in the first character, read on its last frame.
    static inline bool done = false;
    static inline int levelGain = 0;
    static inline int pointChange = 0;
    static inline int skillPointGain = 0;
    static inline int hpPoints = 0;
    static inline int itemUses = 0;

    // A press lasts one frame, then one frame of nothing, so every press is a fresh one.
    static void Press(int b)
    {
        bits = released ? b : 0;
        released = !released;
    }
    static void Shot(const char* name)
    {
        const std::string path = shots + "/" + name;
        shotResults += KitTest_SavePng(DX_SCREEN_BACK, path.c_str()) == 0 ? 1 : 0;
    }
    static void AfterStartUp(CGameSystem& system)
    {
        system.screenEffect = 0;
    }
    static bool AfterFrame(CGameSystem& system, int /*frame*/)
    {
        CTown& town = *system.town;
        CRosterRecord& first = *system.roster->GetRecord(1);
        bits = 0;
        switch (step) {
        case 0:  // the title: past the splash, New Game
            if (system.sceneState == SCENE_TOWN) step = 1;
            else if (system.title->titleState == 0) Press(PAD_INPUT_1);
            else if (system.title->titleState == 1 && system.sceneTimer >= 60)
                Press(system.title->menuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
            break;
        case 1:  // the square after the first story: experience for two levels and one item
            if (system.sceneState == SCENE_TOWN && town.squareState == 1) {
                first.exp = CPartyRoster::GetExpForLevels(first.level, 2, first.expRate);
                startLevel = first.level;
                startPoints = first.raisePoints;
                startSkillPoints = first.skillPoints;
                ItemStock::count[808] = 1;
                ItemStock::obtained[808] = 1;
                step = 2;
            }
            break;
        case 2:  // into the house, level up one, the first character
            if (town.facility == PLACE_SQUARE && town.squareState == 1) Press(PAD_INPUT_1);
            else if (town.LevelUpState == 1 || town.LevelUpState == 10) Press(PAD_INPUT_1);
            else if (town.LevelUpState == 11) Press(town.LevelUpCount == 2 ? PAD_INPUT_1 : PAD_INPUT_RIGHT);
            else if (town.LevelUpState == 12) step = 3;
            break;
        case 3:  // the banner plays out by itself
            if (town.LevelUpState == 12 && system.sceneTimer == 40) Shot("levelup_result.png");
            if (town.LevelUpState == 13) step = 4;
            break;
        case 4: {  // both points to maximum HP, then the last row
            const CRosterRecord& preview = *system.roster->GetRecord(kScratchRecord);
            if (town.LevelUpState != 13) {
                step = 5;
            } else if (preview.extraRaises[0] < 2) {
                Press(PAD_INPUT_RIGHT);
            } else if (town.BonusCursor == 0 && settled < 2) {
                // A frame drawn after the last move, then the shot.
                settled += 1;
                if (settled == 2) Shot("levelup_allocation.png");
            } else if (town.BonusCursor == 0) {
                Press(PAD_INPUT_UP);
            } else {
                Press(PAD_INPUT_1);
            }
            break;
        }
        case 5:  // back to the menu and on to the special items
            if (town.LevelUpState == 10) Press(PAD_INPUT_2);
            else if (town.LevelUpState == 1) Press(town.LevelUpMenuCursor == 3 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            else if (town.LevelUpState == 40) step = 6;
            break;
        case 6:  // item 808 is cell 8 of the first page
            if (town.LevelUpState == 40) {
                if (town.ItemCursor < 7) Press(PAD_INPUT_DOWN);
                else if (town.ItemCursor == 7) Press(PAD_INPUT_RIGHT);
                else Press(PAD_INPUT_1);
            } else if (town.LevelUpState == 41) {
                if (ItemStock::count[808] == 0) {
                    Shot("levelup_items.png");
                    done = true;
                    levelGain = first.level - startLevel;
                    pointChange = first.raisePoints - startPoints;
                    skillPointGain = first.skillPoints - startSkillPoints;
                    hpPoints = first.extraRaises[0];
                    itemUses = first.skillPointItems;
                    return false;
                }
                Press(PAD_INPUT_1);
            }
            break;
        default: break;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(LevelUpRun, ANewGameRaisesSharesOutAndUsesAnItem)
{
    std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    LevelUpVisit::shots = partytest::ScreenshotDir();

    const WinMainTestHooks hooks = HooksOf<LevelUpVisit>(2000);
    const int result = townrun::RunWinMain(content, hooks);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(LevelUpVisit::done) << "the run stopped at step " << LevelUpVisit::step;
    EXPECT_EQ(LevelUpVisit::levelGain, 2);
    EXPECT_EQ(LevelUpVisit::pointChange, 0);  // two gained, two shared out
    EXPECT_EQ(LevelUpVisit::hpPoints, 2);
    EXPECT_EQ(LevelUpVisit::skillPointGain, 3);  // two levels and the item
    EXPECT_EQ(LevelUpVisit::itemUses, 1);
    EXPECT_EQ(LevelUpVisit::shotResults, 3);
}

}  // namespace
