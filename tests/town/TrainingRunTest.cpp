// A headless run of the real frame loop with the generated content: from the square into the
// training house, a ten-fold raise, a skill reset and the learning of subclass 100, with
// screenshots of the stat rows, the reset preview and the subclass choices.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "tests/town/TownRunSupport.h"
#include "town/CTown.h"

namespace {

// The hooks are built from this type rather than an object, so all state is static: AfterFrame
// advances `step` through the training house's menus, and the test body reads the recorded values
// once the run ends.
struct TrainingVisit {
    static inline std::string shots;
    static inline townrun::Joypad pad;
    static inline int step = 0;
    static inline int shotResults = 0;
    static inline int raisesAfterTraining = 0;
    static inline int64_t boughtAfterTraining = 0;
    static inline int skillPointsAfterReset = 0;
    // -1 marks a value never recorded; if the run never reaches that step, the matching check
    // fails instead of passing on a leftover zero.
    static inline int skillPointsExpected = -1;
    static inline int learnedSubclass = -1;
    static inline int tokensLeft = -1;

    static void Press(int b) { pad.Press(b); }
    // The test expects these results to add up to 3 across the run's three screenshots.
    static void Shot(const char* name) { shotResults += townrun::SaveShot(shots, name); }
    static void AfterStartUp(CGameSystem& system)
    {
        system.screenEffect = 0;  // the glow is the core's and slow under the sanitizers
        system.LoadGame(0);
        // The stories of the square and the house are not this run's subject.
        for (int flag : {30, 32, 49, 50, 51}) system.events->eventFlags[flag] = 2;
        system.roster->Set64(Word::money, 1000);
        // The one item 802 given here is expected to be gone after the subclass is learned.
        ItemStock::Give(802, 1, ItemStock::kNoCap);
        system.sceneTimer = 0;
        // Starting in the town scene with the timer at zero puts the first frame on the square.
        system.sceneState = SCENE_TOWN;
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CTown& town = *system.town;
        CRosterRecord& first = *system.roster->records[1];
        const int state = town.TrainingState;
        // Cleared every frame, so a press lasts one frame; without this, a button would stay held
        // and skip states.
        pad.bits = 0;
        // Printed only when the step or state changes, so the log shows the path taken without a
        // line per frame.
        static int lastStep = -1, lastState = -1;
        if (step != lastStep || state != lastState) {
            std::printf("frame %d step %d state %d facility %d square %d\n", frame, step, state, town.facility, town.squareState);
            lastStep = step;
            lastState = state;
        }
        switch (step) {
        case 0:  // the square: down to the training house
            if (town.facility == PLACE_SQUARE && town.squareState == 1)
                Press(town.squareCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            if (town.facility == PLACE_SQUARE && town.squareState >= 1000) Press(PAD_INPUT_1);  // an announcement
            if (town.facility == PLACE_TRAINING_HOUSE && state == 1) step = 1;
            break;
        case 1:  // stat training, the first character, ten raises of HP
            if (state == 1 || state == 10) Press(PAD_INPUT_1);
            // Button 4 is pressed only after the flash count has reached 100 and the scene timer
            // 10. The capture below happens on the frame the count reads exactly 12, where the
            // test expects 10 raises recorded.
            if (state == 11 && town.TrainingFlashFrames >= 100 && system.sceneTimer >= 10) Press(PAD_INPUT_4);
            if (state == 11 && town.TrainingFlashFrames == 12) {
                raisesAfterTraining = first.trainingRaises[0];
                boughtAfterTraining = system.roster->Get64(Word::statRaisesBought);
                Shot("training_stat_rows.png");
                step = 2;
            }
            break;
        case 2:  // back to the menu and into the reset
            if (state == 11 || state == 10) Press(PAD_INPUT_2);
            if (state == 1) Press(town.TrainingMenuCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            if (state == 20) Press(PAD_INPUT_1);
            // The exact match on 10 takes the screenshot once, after the preview has been on
            // screen for a few frames.
            if (state == 21 && system.sceneTimer == 10) {
                Shot("training_reset_preview.png");
                step = 3;
            }
            break;
        case 3:  // yes: no item 807, so the plain reset
            if (state == 21) Press(PAD_INPUT_1);
            // Left moves the cursor onto "yes" (index 0), and the next frame's press confirms it.
            if (state == 22) Press(system.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
            if (state == 20) {
                skillPointsAfterReset = first.skillPoints;
                // This is the expected total after a plain reset, checked against the value read
                // above. For example, level 5 with 1 item gives 8.
                skillPointsExpected = first.level + first.skillPointItems + 2;
                step = 4;
            }
            break;
        case 4:  // subclass learning: the first choice, 100
            if (state == 20) Press(PAD_INPUT_2);
            if (state == 1) Press(town.TrainingMenuCursor == 2 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            if (state == 30) Press(PAD_INPUT_1);
            if (state == 31 && system.sceneTimer == 10) {
                Shot("training_subclass_choices.png");
                step = 5;
            }
            break;
        case 5:
            if (state == 31) Press(PAD_INPUT_1);
            if (state == 34) Press(system.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
            if (state == 30) {
                learnedSubclass = first.subclass;
                tokensLeft = ItemStock::count[802];
                step = 6;
                // Returning false ends the frame loop. Step 6 is how the test tells a finished run
                // from one that stopped early.
                return false;
            }
            break;
        default: break;
        }
        // Sent every frame, including empty bits, so no press from an earlier frame lingers.
        KitTest_SetJoypad(pad.bits);
        return true;
    }
};

TEST(TrainingRun, TrainResetAndLearnASubclass)
{
    std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    TrainingVisit::shots = partytest::ScreenshotDir();

    const WinMainTestHooks hooks = HooksOf<TrainingVisit>(400);
    const int result = townrun::RunWinMain(content, hooks);
    ASSERT_EQ(result, 0);
    // Checked first so that a run cut short fails here, rather than through the value checks below
    // it.
    ASSERT_EQ(TrainingVisit::step, 6) << "the run stopped early";
    EXPECT_EQ(TrainingVisit::raisesAfterTraining, 10);
    EXPECT_EQ(TrainingVisit::boughtAfterTraining, 10);
    EXPECT_EQ(TrainingVisit::skillPointsAfterReset, TrainingVisit::skillPointsExpected);
    EXPECT_EQ(TrainingVisit::learnedSubclass, 100);
    EXPECT_EQ(TrainingVisit::tokensLeft, 0);
    EXPECT_EQ(TrainingVisit::shotResults, 3);
}

}  // namespace
