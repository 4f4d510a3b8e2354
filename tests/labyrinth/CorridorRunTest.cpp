// Headless runs of the real frame loop with the generated content. A corridor run set up at
// level 1 as the corridor gate sets it up: the maze walked from the start to its exit pit, the
// jump taken, and the rest floor reached; screenshots of the maze and of the rest floor. A run
// at level 10 with the corridor's events armed: a remnant cache taken on the maze, then on the
// rest floor a buff light, the shadow and one purchase at the exchange counter; screenshots of
// the pick-up's banner, the light's offer and the counter's list.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/FloorPlacement.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "tables/CItemDatabase.h"
#include "tests/events/story/StoryRunSupport.h"
#include "tests/party/PartyTestSupport.h"

namespace {

// The seed of the maze walked: its exit pit lies a short walk from the start.
constexpr uint32_t kMazeSeed = 52;

// The cell of the first placed event of the number ((-1, -1) for none).
Cell PlacedCell(const CEventManager& events, int number)
{
    for (const CEvent* e : events.placedEvents) {
        if (e != nullptr && e->Number == number) return {e->CellX, e->CellY};
    }
    return {-1, -1};
}

// The cell of the maze's exit pit.
Cell ExitPit(const CEventManager& events)
{
    return PlacedCell(events, 15);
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

struct MazeRun : storyrun::RunRecord<MazeRun> {
    static inline int step = 0;
    static inline int bits = 0;
    static inline int released = 1;
    static inline int walkLength = -1;
    static inline int stepsTaken = 0;
    static inline Cell start = {0, 0};
    static inline Cell pit = {0, 0};

    static void Press(int b)
    {
        bits = released ? b : 0;
        released = !released;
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
    WinMainTestHooks hooks;
    hooks.frameLimit = 900;
    hooks.afterStartUp = MazeRun::AfterStartUp;
    hooks.beforeScene = MazeRun::BeforeScene;
    hooks.afterFrame = [](CGameSystem& system, int frame) {
        const bool more = MazeRun::AfterFrame(system, frame);
        if (!more) {
            CLabyrinth& l = *system.labyrinth;
            MazeRun::milestones.push_back("at " + std::to_string(l.PosX) + "," + std::to_string(l.PosY) + " mode " +
                                      std::to_string(l.EndlessMode) + " floor " + std::to_string(l.Floor) +
                                      " deepest " + std::to_string(system.roster->words[Word::corridorLevel]));
        }
        return more;
    };
    const int result = storyrun::PlayRun<MazeRun>(hooks, 1200);
    ASSERT_EQ(result, 0);
    std::printf("maze start (%d, %d), exit pit (%d, %d), walk of %d steps, %d taken\n", MazeRun::start.x,
                MazeRun::start.y, MazeRun::pit.x, MazeRun::pit.y, MazeRun::walkLength, MazeRun::stepsTaken);
    ASSERT_EQ(MazeRun::step, 2) << "the run stopped early";
    EXPECT_GT(MazeRun::walkLength, 0);
    EXPECT_EQ(MazeRun::stepsTaken, MazeRun::walkLength);
    EXPECT_EQ(MazeRun::milestones.back(), "at 60,67 mode 2 floor 1 deepest 0");
    EXPECT_EQ(MazeRun::shotResults, 2);
}

}  // namespace

namespace {

// The seed of the level-10 run: a remnant cache and then the exit pit lie seven steps away on
// walks that pass no other event.
constexpr uint32_t kTourSeed = 935;
constexpr int kTourLevel = 10;
constexpr int kBoughtItem = 862;

// The level-10 run: what it targets next, by stage, and what it met.
struct Tour : storyrun::RunRecord<Tour> {
    enum Stage { ARRIVE, TO_CACHE, TO_PIT, REST_ARRIVE, TO_LIGHT, TO_SHADOW, TO_COUNTER, DONE };
    static inline int stage = ARRIVE;
    static inline int bits = 0;
    static inline int released = 1;
    static inline bool bought = false;
    static inline bool shadowBeaten = false;
    static inline int tokensBeforeCache = -1;
    static inline int tokensAfterCache = -1;
    static inline int boughtBefore = -1;
    static inline int lightParam = 0;
    static inline int tokensLeft = -1;
    static inline int boughtAfter = -1;
    static inline FloorBuff buffs[9] = {};
    static inline std::vector<int> eventsMet;

    static void Press(int b)
    {
        bits = released ? b : 0;
        released = !released;
    }
    static void BeforeScene(CGameSystem& system, int frame)
    {
        CLabyrinth& lab = *system.labyrinth;
        if (frame == 1) {
            // As the corridor gate sets a run up after level 9 was the deepest, with the events
            // armed as the story that opens the corridor arms them.
            KitTest_SeedRand(kTourSeed);
            CEventManager& events = *system.events;
            for (int n : {25, 26, 27, 28, 29}) events.eventFlags[n] = 1;
            for (int n = 92; n <= 99; ++n) events.eventFlags[n] = 1;
            // A party this deep has long had the lesson that follows its first battle.
            events.eventFlags[130] = 2;
            system.roster->words[Word::corridorLevel] = kTourLevel - 1;
            system.sceneState = SCENE_LABYRINTH;
            system.sceneTimer = 0;
            lab.LabyrinthState = 0;
            lab.EndlessMode = 1;
            for (FloorBuff& b : lab.FloorBuffs) b = FloorBuff{0, 0};
            lab.CorridorTokens = lab.CorridorStepLimit = lab.CorridorBonusSteps = lab.CorridorSteps = 0;
            lab.CorridorRestCount = lab.CorridorKeys = lab.FState = 0;
            lab.Floor = kTourLevel;
            lab.LoadEndlessFloor(kTourLevel);
            lab.GenerateMaze(kTourLevel);
            lab.EnemyLv = lab.ComputeEndlessLevel(lab.Floor, 0);
            system.PlayBgm(BGM_CORRIDOR);
            Mark("maze", frame);
        }
        if (system.sceneState == SCENE_LABYRINTH) lab.EncounterGauge = 0;
    }
    // Input for the running event of the run, by its number and phase.
    static void AnswerEvent(CGameSystem& system, int frame)
    {
        CEvent& e = *system.events->runningEvent;
        CLabyrinth& lab = *system.labyrinth;
        if (eventsMet.empty() || eventsMet.back() != e.Number) eventsMet.push_back(e.Number);
        switch (e.Number) {
        case 29:
            if (tokensBeforeCache < 0) tokensBeforeCache = lab.CorridorTokens;
            if (e.Phase == 10 && e.Frame >= 8) Press(PAD_INPUT_1);
            if (e.Phase == 30 && e.Frame == 9) Shot("corridor_pickup_banner.png");
            if (e.Phase == 30 && e.Frame >= 10) Press(PAD_INPUT_1);
            break;
        case 15:
            if (e.Phase == 1 && e.Frame >= 10) Press(PAD_INPUT_1);
            break;
        case 28:
        case 92:
            if ((e.Phase == 10 && e.Frame >= 8) || (e.Phase == 30 && e.Frame >= 10)) Press(PAD_INPUT_1);
            break;
        case 93:
        case 94:
        case 95:
        case 96:
        case 97:
        case 98:
        case 99:
            // Passed by: the walks keep off them, but a start cell may hold one.
            if (e.Frame >= 10) Press(PAD_INPUT_2);
            break;
        case 25:
            lightParam = e.Param;
            if (e.Phase == 10 && e.Frame == 12) Shot("corridor_buff_light_offer.png");
            if (e.Phase == 10 && e.Frame >= 13) Press(system.yesNoCursor == 1 ? PAD_INPUT_LEFT : PAD_INPUT_1);
            if (e.Phase == 30 && e.Frame >= 10) Press(PAD_INPUT_1);
            break;
        case 26:
            if ((e.Phase == 10 && e.Frame >= 8) || (e.Phase == 40 && e.Frame >= 128) ||
                (e.Phase == 50 && e.Frame >= 8) || (e.Phase == 60 && e.Frame >= 10) ||
                (e.Phase == 200 && e.Frame >= 128))
                Press(PAD_INPUT_1);
            if (e.Phase == 200 && e.Frame == 1) Mark("the shadow melts away", frame);
            if (e.Phase == 40 && e.Frame == 1) {
                // The won battle cost the front row its TP upkeep; a member left at 0 would leave
                // the formation on the way back, so the run's party is kept whole.
                for (int slot = 0; slot < 12; ++slot) {
                    CRosterRecord* member = system.roster->GetRecord(system.roster->GetFormation(slot));
                    if (member != nullptr && member->tp < 10) member->tp = 10;
                }
                Mark("the shadow crumbles", frame);
            }
            break;
        case 27:
            if (e.Phase == 10 && e.Frame == 1) Mark("counter with " + std::to_string(lab.CorridorTokens), frame);
            if (e.Phase == 10 && e.Frame >= 8) Press(PAD_INPUT_1);
            if (e.Phase == 100 && !bought && e.Frame == 12) Shot("corridor_exchange_list.png");
            if (e.Phase == 100 && !bought && e.Frame > 12) {
                if (boughtBefore < 0) boughtBefore = ItemStock::GetCount(kBoughtItem);
                Press(PAD_INPUT_1);
            }
            if (e.Phase == 110) {
                Press(system.yesNoCursor == 1 ? PAD_INPUT_LEFT : PAD_INPUT_1);
                if (system.yesNoCursor == 0 && bits != 0) bought = true;
            }
            if (e.Phase == 100 && bought) Press(PAD_INPUT_2);
            break;
        default: break;
        }
    }
    // The shadow of level 10 is a boss far above a level-10 party: once its battle ticks it takes
    // the enemies' own flee action, and the run goes on to what it leaves behind.
    static void FleeTheShadow(CGameSystem& system, int frame)
    {
        CBattleManager& battle = *system.battle;
        const CUnit* shadow = battle.units[13];
        if (battle.phase == 1 && shadow && shadow->unitId == 2101 && battle.queue[0].skillId == -1) {
            battle.QueueAction(10071, 13, 13, 1);
            Mark("the shadow flees", frame);
        }
        if (battle.phase == 10) {
            if (!shadowBeaten) Mark("the shadow's battle won", frame);
            shadowBeaten = true;
            Press(PAD_INPUT_1);
        }
    }
    // A step toward the cell; false when no walk leads there.
    static bool WalkTo(CGameSystem& system, Cell target)
    {
        int length = 0;
        bits = FirstStepToward(*system.labyrinth, *system.events, target, &length);
        return length > 0;
    }
    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CLabyrinth& lab = *system.labyrinth;
        CEventManager& events = *system.events;
        bits = 0;
        const bool walking = system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1 && system.sceneTimer >= 2;
        if (system.sceneState == SCENE_EVENT && events.runningEvent != nullptr) {
            AnswerEvent(system, frame);
        } else if (system.sceneState == SCENE_BATTLE) {
            FleeTheShadow(system, frame);
        } else if (system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 0) {
            Press(PAD_INPUT_1);  // past the arrival banner
        } else if (walking) {
            switch (stage) {
            case ARRIVE:
                stage = TO_CACHE;
                Mark("walking", frame);
                break;
            case TO_CACHE:
                if (PlacedCell(events, 29).x < 0 || tokensBeforeCache >= 0) {
                    tokensAfterCache = lab.CorridorTokens;
                    Mark("cache taken", frame);
                    stage = TO_PIT;
                } else if (!WalkTo(system, PlacedCell(events, 29))) {
                    Mark("no walk to a cache", frame);
                    return false;
                }
                break;
            case TO_PIT:
                if (lab.EndlessMode == 2) {
                    Mark("rest floor", frame);
                    stage = TO_LIGHT;
                } else if (!WalkTo(system, ExitPit(events))) {
                    Mark("no walk to the pit", frame);
                    return false;
                }
                break;
            case TO_LIGHT:
                if (PlacedCell(events, 25).x < 0) {
                    Mark("light taken", frame);
                    stage = TO_SHADOW;
                } else if (!WalkTo(system, PlacedCell(events, 25))) {
                    Mark("no walk to a light", frame);
                    return false;
                }
                break;
            case TO_SHADOW:
                if (PlacedCell(events, 26).x < 0) {
                    Mark("shadow met", frame);
                    stage = TO_COUNTER;
                } else if (!WalkTo(system, PlacedCell(events, 26))) {
                    Mark("no walk to the shadow", frame);
                    return false;
                }
                break;
            case TO_COUNTER:
                if (bought) {
                    Mark("bought", frame);
                    stage = DONE;
                    return false;
                }
                if (!WalkTo(system, PlacedCell(events, 27))) {
                    Mark("no walk to the counter", frame);
                    return false;
                }
                break;
            default: break;
            }
        }
        KitTest_SetJoypad(bits);
        return true;
    }
};

TEST(CorridorRun, LevelTenMeetsTheCorridorsEvents)
{
    WinMainTestHooks hooks;
    hooks.frameLimit = 3000;
    hooks.afterStartUp = [](CGameSystem& system) { system.screenEffect = 0; };
    hooks.beforeScene = Tour::BeforeScene;
    hooks.afterFrame = [](CGameSystem& system, int frame) {
        const bool more = Tour::AfterFrame(system, frame);
        if (!more) {
            Tour::tokensLeft = system.labyrinth->CorridorTokens;
            Tour::boughtAfter = ItemStock::GetCount(kBoughtItem);
            for (int k = 0; k < 9; ++k) Tour::buffs[k] = system.labyrinth->FloorBuffs[k];
        }
        return more;
    };
    const int result = storyrun::PlayRun<Tour>(hooks, 1200);
    ASSERT_EQ(result, 0);
    std::printf("events met:");
    for (int n : Tour::eventsMet) std::printf(" %d", n);
    std::printf("\nremnants %d before the cache, %d after, %d left after the purchase; light %d\n",
                Tour::tokensBeforeCache, Tour::tokensAfterCache, Tour::tokensLeft, Tour::lightParam);
    ASSERT_EQ(Tour::stage, Tour::DONE) << "the run stopped early";
    EXPECT_GT(Tour::tokensAfterCache, Tour::tokensBeforeCache);
    EXPECT_EQ(Tour::eventsMet, (std::vector<int>{29, 15, 25, 26, 27}));
    EXPECT_EQ(Tour::boughtAfter, Tour::boughtBefore + 1);
    EXPECT_EQ(Tour::shotResults, 3);
    // The light's kind holds its entry, unless it restored MP or TP at once.
    const int lightClass = Tour::lightParam / 10000;
    int written = 0;
    for (const FloorBuff& b : Tour::buffs) written += b.floorsLeft > 0;
    EXPECT_EQ(written, lightClass == 5 || lightClass == 6 ? 0 : 1);
}

}  // namespace
