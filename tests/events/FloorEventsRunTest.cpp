// A headless run of the real frame loop with the generated content: the party tours the
// system events of floors 1 and 2 as a player meets them. It opens the hidden passage and
// uses the opened passage both ways, opens a chest and (with a key) a locked chest, climbs the
// stairs to floor 2, sets a checkpoint there, meets two story scenes of floor 2 (Pc09's own
// view of the floor with its boss icon, and the boss battle of 212 and the line after it) and
// goes back down. The harness puts the party next to each event and steps it on; random
// battles are held off by emptying the gauge.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/FloorPlacement.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "battle/CBattleManager.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/events/story/StoryRunSupport.h"
#include "tests/labyrinth/FloorRunSupport.h"
#include "tests/party/PartyTestSupport.h"

namespace {

constexpr int kChestKey = 801;

// One event the party steps onto: where, which class should run, and a screenshot taken on
// the given frame of the event (0: none).
struct Visit {
    int floor;
    int x;
    int y;
    int number;
    const char* shot;
    int shotFrame;
    bool toggle;  // the prompt opens on No: left before decide
    // A story scene: its screenshot is taken on this phase and frame of the script, and decide
    // waits until then (0: a system event, shot by shotFrame).
    int storyPhase = 0;
    int storyFrame = 0;
};

// Filled in at start-up: the stairs stand on floor spots.
std::vector<Visit> PlannedTour()
{
    const Cell* up = FindFloorSpot(1, 1);
    const Cell* down = FindFloorSpot(2, 1);
    const Cell* pc09 = FindFloorSpot(2, 6);
    const Cell* boss = FindFloorSpot(2, 8);
    return {
        {1, 60, 65, 5, "passage_narration", 30, false},
        {1, 62, 65, 6, nullptr, 0, false},
        {1, 60, 65, 6, nullptr, 0, false},
        {1, 44, 39, 3, "chest_message_band", 68, false},
        {1, 48, 86, 4, "locked_chest_key_prompt", 75, true},
        {1, up ? up->x : -1, up ? up->y : -1, 1, "stairs_prompt", 25, false},
        {2, 79, 60, 10, "checkpoint_notice", 150, false},
        {2, pc09 ? pc09->x : -1, pc09 ? pc09->y : -1, 210, "story_event210_icon", 0, false, 160, 30},
        {2, boss ? boss->x : -1, boss ? boss->y : -1, 212, "story_event212_resume_line", 0, false, 170, 160},
        {2, down ? down->x : -1, down ? down->y : -1, 2, nullptr, 0, false},
    };
}

struct EventTour {
    static inline std::vector<Visit> tour;
    static inline std::vector<std::string> log;
    static inline std::string shots;
    static inline size_t visit = 0;
    static inline int stage = 0;  // 0 place the party, 1 step on, 2 event running, 3 back on the floor
    static inline int padBits = 0;
    static inline int eventFrames = 0;
    static inline int eventNumber = 0;
    static inline int arrivalShot = -2;
    static inline int shotResults = 0;
    static inline int shotsTaken = 0;
    static inline int battles = 0;

    static void Log(CGameSystem& system, const char* what)
    {
        const CLabyrinth& lab = *system.labyrinth;
        char line[200];
        snprintf(line, sizeof line, "%s: floor %d, cell (%d, %d), facing %d", what, lab.Floor, lab.PosX, lab.PosY,
                 lab.Facing);
        log.push_back(line);
    }

    static void AtStart(CGameSystem& system)
    {
        floorrun::FrontRowOfFour(system, 20);
        // The stories of floors 1 and 2 are told: only the system events are met ...
        int* flags = system.events->eventFlags;
        for (int f = 100; f <= 299; ++f) {
            if (f != 128 && f != 129 && f != 199 && f != 184 && f != 201) flags[f] = 2;
        }
        // ... but two scenes of floor 2, met on the way.
        flags[210] = 1;
        flags[212] = 1;
        ItemStock::count[kChestKey] = 1;
        CLabyrinth& lab = *system.labyrinth;
        floorrun::ArriveOnFloorOne(system);
        lab.PosX = 65;
        lab.PosY = 65;
        lab.Facing = 1;
    }

    // Puts the party on an open neighbour of the visit's cell that no event stands on, and
    // returns the pad direction that steps onto the cell (0 when there is none).
    static int PlaceBeside(CGameSystem& system, const Visit& v)
    {
        CLabyrinth& lab = *system.labyrinth;
        struct Side {
            int dx;
            int dy;
            int pad;
        };
        const Side sides[4] = {{0, 1, PAD_INPUT_UP}, {-1, 0, PAD_INPUT_RIGHT}, {0, -1, PAD_INPUT_DOWN},
                               {1, 0, PAD_INPUT_LEFT}};
        for (const Side& s : sides) {
            const int x = v.x + s.dx;
            const int y = v.y + s.dy;
            if (x < 0 || y < 0 || x >= kFloorSize || y >= kFloorSize || lab.TerrainGrid[x][y] <= 0) continue;
            bool taken = false;
            for (const CEvent* e : system.events->placedEvents) {
                taken = taken || (e != nullptr && e->CellX == x && e->CellY == y);
            }
            if (taken) continue;
            lab.PosX = x;
            lab.PosY = y;
            return s.pad;
        }
        return 0;
    }

    static void Steer(CGameSystem& system, int frame)
    {
        SteerPad(system, frame);
        SteerStory(system);
        KitTest_SetJoypad(padBits);
    }

    // A story scene is read at a player's quickest: frames on which its script does nothing
    // are passed over, decide comes every other frame, and its boss, whose class may not have
    // landed, is beaten as soon as the battle's start is over.
    static void SteerStory(CGameSystem& system)
    {
        if (stage != 2 || visit >= tour.size() || tour[visit].storyPhase == 0) return;
        const Visit& v = tour[visit];
        CBattleManager& battle = *system.battle;
        if (system.sceneState == SCENE_BATTLE) {
            if (battle.phase == 1) {
                battle.phase = 10;
                battle.victoryState = 0;
                system.sceneTimer = 0;
                battles += 1;
            }
            padBits = eventFrames % 2 == 1 && system.sceneTimer >= 2 ? PAD_INPUT_1 : 0;
            return;
        }
        CEvent* running = system.events->runningEvent;
        if (system.sceneState != SCENE_EVENT || running == nullptr) return;
        const bool waiting = running->Phase == v.storyPhase && running->Frame < v.storyFrame + 2;
        if (!waiting) scripttest::SkipToNextCue(*running);
        padBits = eventFrames % 2 == 1 && !waiting ? PAD_INPUT_1 : 0;
    }

    static void SteerPad(CGameSystem& system, int)
    {
        CLabyrinth& lab = *system.labyrinth;
        lab.EncounterGauge = 0;
        padBits = 0;
        if (visit >= tour.size()) return;
        const Visit& v = tour[visit];
        const bool walking = system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1;
        if (stage == 0 && walking && system.events->runningEvent == nullptr && lab.Floor == v.floor) {
            const int pad = PlaceBeside(system, v);
            if (pad == 0) {
                Log(system, "no open cell beside the next event");
                visit = tour.size();
                return;
            }
            system.yesNoCursor = 0;
            padBits = pad;
            stage = 1;
            eventFrames = 0;
            return;
        }
        if (stage == 1 && walking) {
            // Keep stepping the same way until the event takes over.
            padBits = lab.PosX == v.x && lab.PosY == v.y ? 0 : DirectionTo(lab, v);
            return;
        }
        if (stage == 2) {
            // Decide every twelfth frame passes lines and answers prompts with the preset Yes;
            // a prompt that opens on No gets a left first.
            const bool onNo = v.toggle && system.yesNoCursor != 0;
            if (eventFrames % 12 == 11 && !onNo) padBits = PAD_INPUT_1;
            if (eventFrames % 12 == 5 && onNo) padBits = PAD_INPUT_LEFT;
        }
    }

    static int DirectionTo(const CLabyrinth& lab, const Visit& v)
    {
        if (v.y < lab.PosY) return PAD_INPUT_UP;
        if (v.y > lab.PosY) return PAD_INPUT_DOWN;
        if (v.x > lab.PosX) return PAD_INPUT_RIGHT;
        if (v.x < lab.PosX) return PAD_INPUT_LEFT;
        return 0;
    }

    static void Shot(const char* name)
    {
        const std::string path = shots + "/tour_" + name + ".png";
        shotResults |= KitTest_SavePng(DX_SCREEN_BACK, path.c_str());
        shotsTaken += 1;
    }

    static bool Observe(CGameSystem& system, int)
    {
        const CLabyrinth& lab = *system.labyrinth;
        if (visit >= tour.size()) return false;
        const Visit& v = tour[visit];
        const CEvent* running = system.events->runningEvent;
        if (stage == 1 && running != nullptr) {
            stage = 2;
            eventNumber = running->Number;
            char what[64];
            snprintf(what, sizeof what, "event %d starts", eventNumber);
            Log(system, what);
        }
        if (stage == 2) {
            eventFrames += 1;
            if (v.shot != nullptr && v.storyPhase == 0 && eventFrames == v.shotFrame) Shot(v.shot);
            if (v.storyPhase != 0 && running != nullptr && running->Phase == v.storyPhase &&
                running->Frame == v.storyFrame && system.sceneState == SCENE_EVENT) {
                Shot(v.shot);
            }
            if (running == nullptr) {
                char what[64];
                snprintf(what, sizeof what, "event %d ends after %d frames", eventNumber, eventFrames);
                Log(system, what);
                stage = 3;
            }
        }
        // The arrival on floor 2 shows the floor's title.
        if (lab.Floor == 2 && lab.LabyrinthState == 0 && system.sceneTimer == 130 && arrivalShot == -2) {
            Shot("floor2_arrival_title");
            arrivalShot = 0;
        }
        if (stage == 3 && system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1) {
            stage = 0;
            visit += 1;
            if (visit >= tour.size()) {
                Log(system, "tour over");
                return false;
            }
        }
        return true;
    }
};

TEST(FloorEventsRun, ThePartyToursTheSystemEventsOfFloorsOneAndTwo)
{
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    EventTour::shots = partytest::ScreenshotDir();
    EventTour::tour = PlannedTour();
    EventTour::log.clear();
    EventTour::visit = 0;
    EventTour::stage = 0;
    EventTour::battles = 0;
    for (const Visit& v : EventTour::tour) ASSERT_GE(v.x, 0) << "a spot is missing";

    WinMainTestHooks hooks;
    hooks.frameLimit = 8000;
    hooks.afterStartUp = EventTour::AtStart;
    hooks.beforeScene = EventTour::Steer;
    hooks.afterFrame = [](CGameSystem& system, int frame) {
        const bool more = EventTour::Observe(system, frame);
        if (!more) {
            // Read what the tour left before the game object goes.
            EventTour::log.push_back("flags: passage " + std::to_string(system.events->eventFlags[128]) + ", chest " +
                               std::to_string(system.events->eventFlags[199]) + ", locked chest " +
                               std::to_string(system.events->eventFlags[184]) + ", checkpoint " +
                               std::to_string(system.events->eventFlags[201]) + ", keys " +
                               std::to_string(ItemStock::count[kChestKey]));
            EventTour::log.push_back("story: 210 " + std::to_string(system.events->eventFlags[210]) + ", Pc09 " +
                               std::to_string(system.roster->words[Word::recruitedFlags + 9]) + ", 212 " +
                               std::to_string(system.events->eventFlags[212]) + ", 213 " +
                               std::to_string(system.events->eventFlags[213]) + ", battles " +
                               std::to_string(EventTour::battles));
        }
        return more;
    };
    const int result = storyrun::RunFrameLoop(content, hooks, 900);
    ASSERT_EQ(result, 0);
    std::ofstream out(EventTour::shots + "/tour_log.txt");
    for (const std::string& line : EventTour::log) {
        out << line << "\n";
        printf("%s\n", line.c_str());
    }
    // The passage opens and carries the party both ways; each event runs where it stands and
    // the stairs lead to their code's cells.
    auto At = [](int floor, int spot) {
        const Cell* c = FindFloorSpot(floor, spot);
        return c != nullptr ? "(" + std::to_string(c->x) + ", " + std::to_string(c->y) + ")" : std::string("none");
    };
    const std::vector<std::string> expected = {
        "event 5 starts: floor 1, cell (60, 65)",
        "event 5 ends after 133 frames: floor 1, cell (62, 65)",
        "event 6 starts: floor 1, cell (62, 65)",
        "event 6 ends after 121 frames: floor 1, cell (60, 65)",
        "event 6 starts: floor 1, cell (60, 65)",
        "event 6 ends after 121 frames: floor 1, cell (62, 65)",
        "event 3 starts: floor 1, cell (44, 39)",
        "event 3 ends after 133 frames: floor 1, cell (44, 39)",
        "event 4 starts: floor 1, cell (48, 86)",
        "event 4 ends after 240 frames: floor 1, cell (48, 86)",
        "event 1 starts: floor 1",
        "event 1 ends after 73 frames: floor 2, cell (84, 60), facing 8",
        "event 10 starts: floor 2, cell (79, 60)",
        "event 10 ends after 157 frames: floor 2, cell (79, 60)",
        "event 210 starts: floor 2, cell " + At(2, 6),
        "event 210 ends after 126 frames: floor 2, cell " + At(2, 6),
        "event 212 starts: floor 2, cell " + At(2, 8),
        "event 212 ends after 350 frames: floor 2, cell " + At(2, 8),
        "event 2 starts: floor 2",
        "event 2 ends after 73 frames: floor 1, cell (71, 65)",
        "tour over",
        "flags: passage 2, chest 2, locked chest 2, checkpoint 2, keys 0",
        "story: 210 2, Pc09 1, 212 2, 213 1, battles 1",
    };
    ASSERT_EQ(EventTour::log.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(EventTour::log[i].rfind(expected[i], 0), 0u) << EventTour::log[i];
    }
    EXPECT_EQ(EventTour::shotsTaken, 8);
    EXPECT_EQ(EventTour::shotResults, 0);
}

}  // namespace
