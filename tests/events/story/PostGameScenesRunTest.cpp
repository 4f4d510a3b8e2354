// A headless run of the real frame loop through the post-game scenes of floors 48 and 21 with the
// generated content. On floor 48 the party faces the thicket at (60, 54) and presses decide: the
// talk plays and the way stays shut; the vine at (65, 49) is cut, and the party walks onto
// (60, 54) and stops at the next thicket. On the changed floor 21 the wind orb (2115) plays, then
// the last scene (2124): its picture rises, cancel leaves it, the white-out ends on the title's
// menu, and from then on the loop runs the title and no longer calls the scene.
// Screenshots: the thicket's talk, the wind notice, the closing picture, its white-out and the
// title menu after the hand-over.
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
#include "labyrinth/CLabyrinth.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/labyrinth/FloorRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/events/story/StoryRunSupport.h"

namespace {

struct PostGameRun : storyrun::RunRecord<PostGameRun> {
    static inline int step = 0;
    static inline int frames = 0;
    static inline int idle = 0;
    static inline std::vector<int> rows;  // the party's row after each push north
    static inline int thicketFlag = -1;   // 4822 after its own talk
    static inline int titleFrames = 0;
    static inline int frameAtHandOver = -1;
    static inline int frameAfterTitle = -1;
    static inline int titleState = -1;  // after 70 frames of the title
    static inline int menuTimer = -1;
    static inline int bgm = -1;
    static inline int lastFlag = -1;  // 2124's

    static bool At(const CEvent* e, int number, int phase, int frame)
    {
        return e != nullptr && e->Number == number && e->Phase == phase && e->Frame == frame;
    }

    static void AtStart(CGameSystem& system)
    {
        floorrun::FrontRowOfFour(system, 200);
        int* flags = system.events->eventFlags;
        flags[30] = 2;
        for (int n : {4820, 4821, 4822, 4823, 4824}) flags[n] = 1;
        floorrun::ArriveOn(system, 48, 60, 55, 1);
    }

    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CLabyrinth& lab = *system.labyrinth;
        lab.EncounterGauge = 0;
        const bool walking = system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1;
        CEvent* running = system.events->runningEvent;
        int* flags = system.events->eventFlags;
        frames += 1;
        idle = walking ? idle + 1 : 0;
        const bool settled = walking && idle >= 10;
        // Decide on every other frame: it skips the arrivals and moves the talks on.
        int bits = frames % 2 == 0 && !walking ? PAD_INPUT_1 : 0;
        switch (step) {
        case 0:  // facing the first thicket: decide starts its talk
            if (settled) {
                bits = PAD_INPUT_1;
                step = 1;
            }
            break;
        case 1:
            if (At(running, 4822, 30, 7)) Shot("story_floor48_thicket.png");
            if (settled) {
                thicketFlag = flags[4822];
                bits = PAD_INPUT_UP;
                step = 2;
            }
            break;
        case 2:  // still shut; the vine is cut
            if (!settled) break;
            rows.push_back(lab.PosY);
            if (storyrun::StartPlaced<PostGameRun>(system, 4820, frame)) step = 3;
            break;
        case 3:
            if (settled) {
                bits = PAD_INPUT_UP;
                step = 4;
            }
            break;
        case 4:  // on the first thicket's cell; the second still blocks
            if (!settled) break;
            rows.push_back(lab.PosY);
            bits = PAD_INPUT_UP;
            step = 5;
            break;
        case 5:  // to the changed floor 21
            if (!settled) break;
            rows.push_back(lab.PosY);
            flags[4720] = 2;
            flags[2115] = 1;
            flags[2124] = 1;
            floorrun::ArriveOn(system, 21, 60, 75, 1);
            Mark("floor 21", frame);
            step = 6;
            break;
        case 6:
            if (settled && storyrun::StartPlaced<PostGameRun>(system, 2115, frame)) step = 7;
            break;
        case 7:
            if (At(running, 2115, 80, 9)) Shot("story_event2115_wind_notice.png");
            if (settled && flags[2115] == 2 && storyrun::StartPlaced<PostGameRun>(system, 2124, frame)) step = 8;
            break;
        case 8:  // the last scene
            if (At(running, 2124, 5000, 60)) Shot("story_event2124_picture.png");
            if (At(running, 2124, 5010, 100)) Shot("story_event2124_whiteout.png");
            if (system.sceneState == SCENE_TITLE) {
                Mark("title", frame);
                frameAtHandOver = running != nullptr ? running->Frame : -1;
                step = 9;
            }
            break;
        case 9:
            bits = 0;
            if (++titleFrames == 70) {
                Shot("story_event2124_title.png");
                frameAfterTitle = running != nullptr ? running->Frame : -1;
                titleState = system.title->titleState;
                menuTimer = system.title->menuTimer;
                bgm = system.currentBgm;
                lastFlag = flags[2124];
                step = 10;
                return false;
            }
            break;
        default: return false;
        }
        if (system.sceneState == SCENE_EVENT && running != nullptr) {
            const int number = running->Number;
            const int phase = running->Phase;
            int& f = running->Frame;
            // The frames of the two talks' shots are played one by one; the picture and its
            // white-out run as they are but for their long quiet stretches, and cancel, pressed
            // fresh, leaves the picture.
            const bool shown = (number == 4822 && phase == 30) || (number == 2115 && phase == 80);
            const bool closing = number == 2124 && phase >= 5000;
            if (!shown && !closing) scripttest::SkipToNextCue(*running);
            if (closing) {
                bits = phase == 5000 && f == 120 ? PAD_INPUT_2 : 0;
                if (phase == 5000 && f > 1 && f < 59) f = 59;
                if (phase == 5000 && f > 60 && f < 118) f = 118;
                if (phase == 5010 && f > 1 && f < 99) f = 99;
            }
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(PostGameScenesRun, TheThicketsGiveWayToTheirVinesAndTheLastSceneEndsOnTheTitle)
{
    const int result = storyrun::PlayRun<PostGameRun>(3000, 600);

    ASSERT_EQ(result, 0);
    ASSERT_EQ(PostGameRun::step, 10) << "the run stopped early";
    EXPECT_EQ(PostGameRun::thicketFlag, 1);
    EXPECT_EQ(PostGameRun::rows, (std::vector<int>{55, 54, 54}));
    EXPECT_EQ(PostGameRun::frameAtHandOver, 150);
    EXPECT_EQ(PostGameRun::frameAfterTitle, 150);
    EXPECT_EQ(PostGameRun::titleState, 1);
    EXPECT_GE(PostGameRun::menuTimer, 60);
    EXPECT_EQ(PostGameRun::bgm, 1);
    EXPECT_EQ(PostGameRun::lastFlag, 1);
    EXPECT_EQ(PostGameRun::shotsTaken, 5);
    EXPECT_EQ(PostGameRun::shotResults, 5);
}

}  // namespace
