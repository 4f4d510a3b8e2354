// A headless run of the real loop that enters every fixed floor in turn, as the town's warp
// and the stairs will, and logs what each floor holds: placed events, music and field bosses.
// Every picture a floor entry loads must be in the content manifest.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "KitTest.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

// Enter and AtStart are static so they can be stored as the run's hook functions. Enter reads the
// schedule in entries and appends one item to each of log, music and placedCounts per entry, so
// the vectors line up with entries index by index.
struct FloorRun {
    struct Entry {
        int floor;
        // Written to eventFlags[4720] before the floor loads; the log labels floor 21 " (later)"
        // when it is 2 or more and " (first)" otherwise, and other floors get no label.
        int flag4720;  // floor 21's earlier and later form
    };
    static inline std::vector<Entry> entries;
    static inline std::vector<std::string> log;
    static inline std::vector<std::string> pictures;
    static inline std::vector<int> music;
    static inline std::vector<int> placedCounts;

    static void AtStart(CGameSystem& system) { system.screenEffect = 0; }
    static void Enter(CGameSystem& system, int frame)
    {
        // Frame f enters entries[f - 1]; frames past the list return at once, so the spare last
        // frame of the run does nothing.
        if (frame > int(entries.size())) return;
        const Entry& e = entries[frame - 1];
        CLabyrinth& lab = *system.labyrinth;
        system.events->eventFlags[4720] = e.flag4720;
        // Recording wraps only LoadFloor, so the taken log holds this floor's calls alone and its
        // LoadGraph lines name exactly the pictures this entry loads.
        KitTest_SetRecording(true);
        lab.Floor = e.floor;
        lab.LoadFloor(e.floor);
        KitTest_SetRecording(false);
        for (const std::string& line : coretest::Only(KitTest_TakeLog(), {"LoadGraph"})) {
            // The path is the text between a line's first two double quotes: LoadGraph("a/b.png")
            // gives a/b.png.
            const size_t open = line.find('"');
            pictures.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
        }
        int placed = 0;
        for (const CEvent* event : system.events->placedEvents) placed += event != nullptr;
        char text[256];
        // n is the text's length so far; each later snprintf writes at text + n into the space
        // left, so the boss groups, or " none" when there are none, append to one line.
        int n = snprintf(text, sizeof text, "floor %2d%s: events %3d, music %d, factor %d, field bosses", e.floor,
                         e.floor == 21 ? (e.flag4720 >= 2 ? " (later)" : " (first)") : "", placed,
                         system.currentBgm, lab.EncounterFactor);
        bool any = false;
        for (int slot = 0; slot < kFieldBossSlots; ++slot) {
            const CFieldBoss* b = lab.FieldBosses[slot];
            if (b == nullptr) continue;
            any = true;
            n += snprintf(text + n, sizeof text - n, " [%d] %d (enemy %d at %d,%d range %d)", slot, b->id, b->enemyId,
                          b->x, b->y, b->chaseRange);
        }
        if (!any) snprintf(text + n, sizeof text - n, " none");
        log.push_back(text);
        music.push_back(system.currentBgm);
        placedCounts.push_back(placed);
    }
};

TEST(FloorRun, EveryFixedFloorIsEnteredWithItsMusicAndFieldBosses)
{
    coretest::ScopedGameDir dir;
    dir.WriteTrialPicture();
    dir.MakeDirs("save");
    dir.MakeDirs("data");
    FloorRun::entries.clear();
    // 26 entries: floors 1..20 with flag 0, floor 21 with flag 1 and then 2 (indices 20 and 21),
    // and floors 47..50 with flag 2 (index 22 is floor 47).
    for (int floor = 1; floor <= 20; ++floor) FloorRun::entries.push_back({floor, 0});
    FloorRun::entries.push_back({21, 1});
    FloorRun::entries.push_back({21, 2});
    for (int floor = 47; floor <= 50; ++floor) FloorRun::entries.push_back({floor, 2});
    FloorRun::log.clear();
    FloorRun::pictures.clear();
    FloorRun::music.clear();
    FloorRun::placedCounts.clear();

    WinMainTestHooks hooks;
    // One frame more than there are entries; Enter ignores the frame past the list.
    hooks.frameLimit = int(FloorRun::entries.size()) + 1;
    hooks.afterStartUp = FloorRun::AtStart;
    hooks.beforeScene = FloorRun::Enter;
    EXPECT_EQ(coretest::RunGame(hooks), 0);

    ASSERT_EQ(FloorRun::log.size(), FloorRun::entries.size());
    for (const std::string& line : FloorRun::log) std::printf("%s\n", line.c_str());
    // Floors 1..18 share a track per three floors (100 to 105); 19, 20 and both forms of 21 play
    // 106, and 47..50 play 120.
    const std::vector<int> expected = {100, 100, 100, 101, 101, 101, 102, 102, 102, 103, 103, 103, 104,
                                       104, 104, 105, 105, 105, 106, 106, 106, 106, 120, 120, 120, 120};
    EXPECT_EQ(FloorRun::music, expected);
    // The floor's own list is placed on entry: floor 2, floor 21 in both forms, floor 47.
    EXPECT_EQ(FloorRun::placedCounts[1], 33);
    EXPECT_EQ(FloorRun::placedCounts[20], 9);
    EXPECT_EQ(FloorRun::placedCounts[21], 83);
    EXPECT_EQ(FloorRun::placedCounts[22], 148);

    const auto listed = content_test::ReadListedFiles();
    // A run that loaded no picture would pass the loop below trivially, so an empty list fails
    // first.
    ASSERT_FALSE(FloorRun::pictures.empty());
    for (const std::string& path : FloorRun::pictures) {
        EXPECT_TRUE(listed.count(path)) << path << " is not in tools/content";
    }
}

}  // namespace
