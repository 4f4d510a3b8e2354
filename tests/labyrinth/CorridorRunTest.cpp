// A headless run of the real frame loop with the generated content: a corridor run set up at
// level 1 as the corridor gate sets it up, the maze walked from the start to its exit pit, the
// jump taken, and the rest floor reached. Screenshots of the maze and of the rest floor.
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
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

// The seed of the maze walked: its exit pit lies a short walk from the start.
constexpr uint32_t kMazeSeed = 52;

struct Cell {
    int x;
    int y;
};

// The cell of the maze's exit pit.
Cell ExitPit(const CEventManager& events)
{
    for (const CEvent* e : events.placedEvents) {
        if (e != nullptr && e->Number == 15) return {e->CellX, e->CellY};
    }
    return {-1, -1};
}

bool EventOn(const CEventManager& events, int x, int y)
{
    for (const CEvent* e : events.placedEvents) {
        if (e != nullptr && e->CellX == x && e->CellY == y) return true;
    }
    return false;
}

struct Step {
    int dx;
    int dy;
    int pad;
};
constexpr Step kSteps[4] = {{0, -1, PAD_INPUT_UP}, {1, 0, PAD_INPUT_RIGHT}, {0, 1, PAD_INPUT_DOWN}, {-1, 0, PAD_INPUT_LEFT}};

// The first step of a shortest walk to the target that passes no other event; its length in
// steps through length (-1: none).
int FirstStepToward(const CLabyrinth& lab, const CEventManager& events, Cell target, int* length)
{
    std::vector<int> from(kFloorSize * kFloorSize, -1);
    std::vector<int> queue = {target.x * kFloorSize + target.y};
    from[queue[0]] = queue[0];
    for (size_t i = 0; i < queue.size(); ++i) {
        const int x = queue[i] / kFloorSize;
        const int y = queue[i] % kFloorSize;
        for (const Step& s : kSteps) {
            const int nx = x + s.dx;
            const int ny = y + s.dy;
            if (nx < 0 || nx >= kFloorSize || ny < 0 || ny >= kFloorSize || lab.TerrainGrid[nx][ny] < 1) continue;
            const int k = nx * kFloorSize + ny;
            if (from[k] >= 0) continue;
            from[k] = queue[i];
            const bool start = nx == lab.PosX && ny == lab.PosY;
            if (!start && EventOn(events, nx, ny)) continue;
            queue.push_back(k);
        }
    }
    const int here = lab.PosX * kFloorSize + lab.PosY;
    *length = -1;
    if (from[here] < 0) return 0;
    int n = 0;
    for (int k = here; k != from[k]; k = from[k]) ++n;
    *length = n;
    const int next = from[here];
    for (const Step& s : kSteps) {
        if (lab.PosX + s.dx == next / kFloorSize && lab.PosY + s.dy == next % kFloorSize) return s.pad;
    }
    return 0;
}

struct Run {
    static inline std::string shots;
    static inline int step = 0;
    static inline int bits = 0;
    static inline int released = 1;
    static inline int shotResults = 0;
    static inline int walkLength = -1;
    static inline int stepsTaken = 0;
    static inline Cell start = {0, 0};
    static inline Cell pit = {0, 0};
    static inline std::vector<std::string> milestones;

    static void Mark(const std::string& what, int frame) { milestones.push_back(what + " @" + std::to_string(frame)); }
    static void Press(int b)
    {
        bits = released ? b : 0;
        released = !released;
    }
    static void Shot(const char* name)
    {
        shotResults += KitTest_SavePng(DX_SCREEN_BACK, (shots + "/" + name).c_str()) == 0 ? 1 : 0;
    }
    static void AfterStartUp(CGameSystem& system) { system.screenEffect = 0; }
    // The corridor gate's set-up on the first frame, level 1; later, no random battles.
    static void BeforeScene(CGameSystem& system, int frame)
    {
        CLabyrinth& lab = *system.labyrinth;
        if (frame == 1) {
            KitTest_SeedRand(kMazeSeed);
            system.sceneState = SCENE_LABYRINTH;
            system.sceneTimer = 0;
            lab.LabyrinthState = 0;
            lab.EndlessMode = 1;
            for (FloorBuff& b : lab.FloorBuffs) b = FloorBuff{0, 0};
            lab.CorridorTokens = lab.CorridorStepLimit = lab.CorridorBonusSteps = lab.CorridorSteps = 0;
            lab.CorridorRestCount = lab.CorridorKeys = lab.FState = 0;
            const int level = system.roster->words[Word::corridorLevel] + 1;
            lab.Floor = level;
            lab.LoadEndlessFloor(level);
            lab.GenerateMaze(level);
            lab.EnemyLv = lab.ComputeEndlessLevel(lab.Floor, 0);
            system.PlayBgm(BGM_CORRIDOR);
            start = {lab.PosX, lab.PosY};
            pit = ExitPit(*system.events);
            Mark("maze", frame);
        }
        if (system.sceneState == SCENE_LABYRINTH) lab.EncounterGauge = 0;
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CLabyrinth& lab = *system.labyrinth;
        bits = 0;
        switch (step) {
        case 0:  // the maze's arrival, skipped with decide
            if (lab.LabyrinthState == 0) {
                Press(PAD_INPUT_1);
            } else if (lab.LabyrinthState == 1 && system.sceneTimer >= 2) {
                Mark("walking", frame);
                Shot("corridor_maze.png");
                step = 1;
            }
            break;
        case 1:  // to the pit, then yes
            if (system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1 && lab.EndlessMode == 1) {
                int length = 0;
                bits = FirstStepToward(lab, *system.events, pit, &length);
                if (walkLength < 0) walkLength = length;
                stepsTaken += bits != 0;
            } else if (system.sceneState == SCENE_EVENT && system.events->runningEvent != nullptr &&
                       system.events->runningEvent->Number == 15) {
                const CEvent& e = *system.events->runningEvent;
                if (e.Phase == 1 && e.Frame >= 10) Press(PAD_INPUT_1);
                if (e.Phase == 100) Mark("jump", frame);
            } else if (system.sceneState == SCENE_LABYRINTH && lab.EndlessMode == 2) {
                Mark("rest floor", frame);
                step = 2;
            }
            break;
        case 2:  // the rest floor's arrival
            if (lab.LabyrinthState == 1 && system.sceneTimer >= 2) {
                Mark("rest floor walk", frame);
                Shot("corridor_rest_floor.png");
                return false;
            }
            break;
        default: break;
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(CorridorRun, TheFirstLevelIsWalkedToItsPitAndTheRestFloor)
{
    std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    Run::shots = partytest::ScreenshotDir();
    Run::milestones.clear();

    int result = -1;
    {
        content_test::InFolder inGame(content);
        KitTest_Reset();
        KitTest_SetPacing(false);
        KitTest_SetJoypad(0);
        WinMainTestHooks hooks;
        hooks.frameLimit = 900;
        hooks.afterStartUp = Run::AfterStartUp;
        hooks.beforeScene = Run::BeforeScene;
        hooks.afterFrame = [](CGameSystem& system, int frame) {
            const bool more = Run::AfterFrame(system, frame);
            if (!more) {
                CLabyrinth& l = *system.labyrinth;
                Run::milestones.push_back("at " + std::to_string(l.PosX) + "," + std::to_string(l.PosY) + " mode " +
                                          std::to_string(l.EndlessMode) + " floor " + std::to_string(l.Floor) +
                                          " deepest " + std::to_string(system.roster->words[Word::corridorLevel]));
            }
            return more;
        };
        WinMain_SetTestHooks(hooks);
        alarm(1200);
        result = WinMain();
        alarm(0);
        WinMain_SetTestHooks({});
        KitTest_Reset();
    }
    ASSERT_EQ(result, 0);
    for (const std::string& m : Run::milestones) std::printf("%s\n", m.c_str());
    std::printf("maze start (%d, %d), exit pit (%d, %d), walk of %d steps, %d taken\n", Run::start.x, Run::start.y,
                Run::pit.x, Run::pit.y, Run::walkLength, Run::stepsTaken);
    ASSERT_EQ(Run::step, 2) << "the run stopped early";
    EXPECT_GT(Run::walkLength, 0);
    EXPECT_EQ(Run::stepsTaken, Run::walkLength);
    EXPECT_EQ(Run::milestones.back(), "at 60,67 mode 2 floor 1 deepest 0");
    EXPECT_EQ(Run::shotResults, 2);
}

}  // namespace
