// A headless run of the real frame loop through event 513, the one choice of sides: a new game
// reaches floor 1, where the event is started as the labyrinth starts it; its lines lead to the
// prompt, which opens on the choice the last prompt left (the right one, after the title's) and
// is answered with decide; Pc17's branch plays to its banner and the end. The prompt and the
// banner are kept as pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/events/story/StoryRunSupport.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownRunSupport.h"

namespace {

struct SidesRun : storyrun::RunRecord<SidesRun> {
    static inline storyrun::Pad pad;
    static inline int leg = storyrun::LEG_TITLE;
    static inline int step = 0;
    static inline int cursorAtPrompt = -1;
    static inline std::vector<int> phases;
    static inline int flag = 0;
    static inline int pc16 = -1;
    static inline int pc17 = -1;

    static CEvent* Running(CGameSystem& system) { return system.events->runningEvent; }
    static void AfterStartUp(CGameSystem& system) { system.screenEffect = 0; }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CEventManager& events = *system.events;
        pad.bits = 0;
        CEvent* e = Running(system);
        switch (step) {
        case 0:
            storyrun::TowardsFloorOne(system, pad, leg);
            if (leg == storyrun::LEG_WALKING) step = 1;
            break;
        case 1:  // 513 started on the party's cell, as a step onto its speech mark starts it
            events.eventFlags[513] = 1;
            system.sceneState = SCENE_EVENT;
            events.StartEvent(513, system.labyrinth->PosX, system.labyrinth->PosY, 0);
            Mark("event 513", frame);
            step = 2;
            break;
        case 2:  // the lines up to the prompt, then the prompt itself
            if (e == nullptr || e->Number != 513) break;
            if (phases.empty() || phases.back() != e->Phase) phases.push_back(e->Phase);
            if (e->Phase == 340) {
                if (e->Frame == 30) {
                    cursorAtPrompt = system.yesNoCursor;
                    Mark("prompt", frame);
                    shotResults += storyrun::SaveShot(shots, "story_event513_prompt.png") ? 1 : 0;
                }
                if (e->Frame > 30) pad.Press(PAD_INPUT_1);
                break;
            }
            if (e->Phase == 980 && e->Frame == 120) {
                Mark("banner", frame);
                shotResults += storyrun::SaveShot(shots, "story_event513_banner.png") ? 1 : 0;
            }
            if ((e->Phase == 30 && e->Frame < 150) || (e->Phase == 980 && e->Frame < 120)) break;
            pad.Press(PAD_INPUT_1);
            break;
        default: break;
        }
        // Frames on which the script does nothing are passed over, except those of the pictures.
        if (system.sceneState == SCENE_EVENT && e != nullptr && e->Phase != 340 && e->Phase != 980)
            scripttest::SkipToNextCue(*e);
        if (step == 2 && system.sceneState == SCENE_LABYRINTH && events.eventFlags[513] >= 2) {
            Mark("event 513 done", frame);
            flag = events.eventFlags[513];
            pc16 = system.roster->words[Word::recruitedFlags + 16];
            pc17 = system.roster->words[Word::recruitedFlags + 17];
            step = 3;
            return false;
        }
        KitTest_SetJoypad(pad.bits);
        return true;
    }
};

TEST(Floor5SidesRun, Event513AsksForASideAndPc17Joins)
{
    const WinMainTestHooks hooks = HooksOf<SidesRun>(2500);
    // The town's own scenes, the prologue first, stand as their flags: the run is about the floor.
    const int result = storyrun::PlayRun<SidesRun>(hooks, 1200, townrun::MakeTownStories);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(SidesRun::step, 3) << "the run stopped early";
    EXPECT_EQ(SidesRun::cursorAtPrompt, 1);
    EXPECT_EQ(SidesRun::flag, 3);
    EXPECT_EQ(SidesRun::pc17, 1);
    EXPECT_EQ(SidesRun::pc16, 0);
    // The right choice's branch, without a step back.
    bool sawBranch = false;
    for (int p : SidesRun::phases) sawBranch = sawBranch || p == 800;
    EXPECT_TRUE(sawBranch);
    for (int p : SidesRun::phases) EXPECT_TRUE(p <= 340 || p >= 800) << p;
    EXPECT_EQ(SidesRun::shotResults, 2);
}

}  // namespace
