// A new game played headless through the real frame loop on the generated content: the title's
// New Game, the whole prologue with decide pressed through its lines, No to hard mode, and the
// town square. Screenshots of a line, the picture, the hard-mode notice and question and the
// square are left in the screenshot folder (looked at, not compared).
#include <gtest/gtest.h>

#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/events/story/StoryRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownRunSupport.h"
#include "town/CTown.h"

namespace {

struct NewGame {
    static inline std::string shots;
    static inline townrun::Joypad pad;
    static inline int step = 0;
    static inline int shotsWritten = 0;
    static inline int phasesSeen = 0;
    static inline int lastPhase = -1;
    static inline int hardMode = -1;
    static inline int flag30 = -1;
    static inline bool inSquare = false;

    static void Shot(const char* name) { shotsWritten += townrun::SaveShot(shots, name); }

    static void AfterStartUp(CGameSystem& system)
    {
        townrun::TurnOffScreenEffect(system);
        // Silent music keeps the prologue's fades at their least lengths.
        system.bgmVolume = 0;
    }

    static bool AfterFrame(CGameSystem& system, int /*frame*/)
    {
        pad.bits = 0;
        const CEvent* event = system.events->runningEvent;
        switch (step) {
        case 0:
            if (system.sceneState == SCENE_EVENT && event != nullptr && event->Number == 30) step = 1;
            else townrun::PressTowardsNewGame(system, pad);
            break;
        case 1:
            if (system.sceneState != SCENE_EVENT) {
                step = 2;
                break;
            }
            if (event->Phase != lastPhase) {
                phasesSeen += 1;
                lastPhase = event->Phase;
            }
            // Three phases are held for their shots; the rest skip to their next cue, so the
            // run stays short while every phase still plays.
            if (event->Phase == 40 || event->Phase == 270 || event->Phase == 1010) {
                const int shotFrame = event->Phase == 1010 ? 30 : 60;
                if (event->Frame == shotFrame) {
                    Shot(event->Phase == 40    ? "prologue_1_line.png"
                         : event->Phase == 270 ? "prologue_2_picture.png"
                                               : "prologue_4_hard_mode_question.png");
                }
                // Decide then takes the No the question starts on.
                if (event->Frame > shotFrame) pad.Press(PAD_INPUT_1);
                break;
            }
            if (event->Phase == 1000 && event->Frame == 60) Shot("prologue_3_hard_mode_notice.png");
            scripttest::SkipToNextCue(*system.events->runningEvent);
            pad.Press(PAD_INPUT_1);
            break;
        case 2:
            if (system.sceneState == SCENE_TOWN && system.town->facility == PLACE_SQUARE &&
                system.town->squareState == 1) {
                Shot("prologue_5_square.png");
                hardMode = system.roster->words[Word::HardMode];
                flag30 = system.events->eventFlags[30];
                inSquare = true;
                return false;
            }
            break;
        default: break;
        }
        KitTest_SetJoypad(pad.bits);
        return true;
    }
};

TEST(PrologueRun, ANewGamePlaysThePrologueIntoTheTownSquare)
{
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    NewGame::shots = partytest::ScreenshotDir();

    const WinMainTestHooks hooks = HooksOf<NewGame>(5000);
    const int result = storyrun::RunFrameLoop(content, hooks, 1200);
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(NewGame::inSquare) << "the run stopped at step " << NewGame::step << ", phase "
                                   << NewGame::lastPhase;
    EXPECT_EQ(NewGame::flag30, 2);
    EXPECT_EQ(NewGame::hardMode, 0);
    // After its first frame: 2, the 79 lines, the four fades and the end, the notice, the
    // question and the close.
    EXPECT_EQ(NewGame::phasesSeen, 1 + 79 + 5 + 3);
    EXPECT_EQ(NewGame::shotsWritten, 5);
}

}  // namespace
