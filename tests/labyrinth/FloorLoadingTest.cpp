// Entering a fixed floor: field bosses by cooldown and story, the temperature of floors 13 and
// 14, the floor's tint, factor and pictures, and the floor music.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitTest.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tests/core/CoreTestSupport.h"

namespace {

// The fixture wires the system, roster, event manager and labyrinth to one another with plain
// pointers, the way the game links them.
class FloorLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        system = std::make_unique<CGameSystem>();
        roster = std::make_unique<CPartyRoster>();
        events = std::make_unique<CEventManager>();
        lab = std::make_unique<CLabyrinth>();
        lab->system = system.get();
        lab->roster = roster.get();
        lab->events = events.get();
        events->system = system.get();
        events->roster = roster.get();
        events->labyrinth = lab.get();
    }
    // Recording is turned off before anything is destroyed. The labyrinth is destroyed first
    // because it points into the other three.
    void TearDown() override
    {
        KitTest_SetRecording(false);
        lab.reset();
        events.reset();
        roster.reset();
        system.reset();
        KitTest_Reset();
    }
    // What the callers do: Floor first, then the entry.
    void Enter(int floor)
    {
        // ComputeFloorTemperature and PlayFloorBgm read lab->Floor, so it has to hold the new
        // floor before LoadFloor runs.
        lab->Floor = floor;
        lab->LoadFloor(floor);
    }
    std::vector<std::string> EnterRecorded(int floor)
    {
        // The log is cleared first, so the result holds only this entry's calls.
        KitTest_ClearLog();
        KitTest_SetRecording(true);
        Enter(floor);
        KitTest_SetRecording(false);
        return KitTest_TakeLog();
    }
    int Markers() const
    {
        int n = 0;
        // Each non-null FieldBosses slot counts as one marker on the floor.
        for (const CFieldBoss* boss : lab->FieldBosses) n += boss != nullptr;
        return n;
    }

    coretest::ScopedGameDir dir;
    std::unique_ptr<CGameSystem> system;
    std::unique_ptr<CPartyRoster> roster;
    std::unique_ptr<CEventManager> events;
    std::unique_ptr<CLabyrinth> lab;
};

TEST_F(FloorLoading, FloorThirteenComputesItsTemperatureOnEveryEntry)
{
    events->eventFlags[1318] = 1;
    events->eventFlags[1327] = 2;
    // Floor 12 stays at the base 500; the flags count only on floors 13 and 14.
    Enter(12);
    EXPECT_EQ(lab->FloorTemperature, 500);
    Enter(13);
    EXPECT_EQ(lab->FloorTemperature, 640);  // 500 - 100 + 240
    events->eventFlags[1318] = 0;
    events->eventFlags[1322] = 1;
    events->eventFlags[1329] = 3;
    // The temperature is worked out again from 500, not from the previous 640.
    Enter(13);
    EXPECT_EQ(lab->FloorTemperature, 960);  // 500 + 200 + 240 + 20
    events->eventFlags[1425] = 1;
    events->eventFlags[1428] = 1;
    // Floor 13's flags 1322, 1327 and 1329 are still set here but do not count on floor 14.
    Enter(14);
    EXPECT_EQ(lab->FloorTemperature, 570);  // 500 + 150 - 80
}

TEST_F(FloorLoading, TemperatureSpansItsRangeWithTheSwitchesOfOneKind)
{
    struct Case {
        int floor;
        std::vector<int> switchesOn;
        int temperature;
    };
    // The rows give each floor's lowest and highest temperature: 180 to 1420 on 13 and 320 to 720
    // on 14. Floor 15 keeps 500 whatever is switched on.
    const Case cases[] = {
        {13, {1318, 1320, 1321, 1325, 1328}, 180},
        {13, {1319, 1322, 1323, 1324, 1326, 1327, 1329}, 1420},
        {14, {1427, 1428}, 320},
        {14, {1425, 1426}, 720},
        {15, {1318, 1322, 1425}, 500},
    };
    for (const Case& c : cases) {
        // All flags are cleared for each case, so no switch carries over from the row before.
        for (int& flag : events->eventFlags) flag = 0;
        for (int flag : c.switchesOn) events->eventFlags[flag] = 1;
        lab->Floor = c.floor;
        // Only Floor is set and no entry happens, so this checks the computation on its own.
        lab->ComputeFloorTemperature();
        EXPECT_EQ(lab->FloorTemperature, c.temperature) << c.floor;
    }
}

TEST_F(FloorLoading, FieldBossesAppearOffCooldownInTheirSlots)
{
    // On floor 5, boss 50 has slot 0 and boss 60 has slot 1. A cooldown of 3 keeps slot 0 empty.
    lab->FieldBossCooldown[50] = 3;
    lab->FieldBossCooldown[60] = 0;
    Enter(5);
    EXPECT_EQ(lab->FieldBosses[0], nullptr);
    ASSERT_NE(lab->FieldBosses[1], nullptr);
    const CFieldBoss& boss = *lab->FieldBosses[1];
    EXPECT_EQ(boss.id, 60);
    // The enemy id is 8000 plus the boss id, and the boss starts at its home cell.
    EXPECT_EQ(boss.enemyId, 8060);
    EXPECT_EQ(boss.tier, 1);
    EXPECT_EQ(boss.x, 60);
    EXPECT_EQ(boss.y, 67);
    EXPECT_EQ(boss.homeX, 60);
    EXPECT_EQ(boss.homeY, 67);
    EXPECT_EQ(boss.chaseRange, 8);
    EXPECT_EQ(boss.tieFlag, 1);
    EXPECT_EQ(boss.state, FIELD_BOSS_GOING_HOME);
    EXPECT_EQ(boss.labyrinth, lab.get());
    EXPECT_EQ(Markers(), 1);

    struct Case {
        int floor;
        int cooldownId;
        int cooldown;
        int markers;
    };
    // Only a cooldown of exactly 0 shows a marker; 1, -1 and 13 hide it. Floor 10 has two bosses,
    // 100 and 101, and floor 9 has none.
    const Case cases[] = {
        {2, 20, 0, 1}, {2, 20, 1, 0}, {2, 20, -1, 0}, {10, 100, 13, 1}, {10, 101, 0, 2}, {17, 170, 0, 1}, {9, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Every cooldown is zeroed per case, so only the named boss can be held back.
        for (int8_t& b : lab->FieldBossCooldown) b = 0;
        lab->FieldBossCooldown[c.cooldownId] = static_cast<int8_t>(c.cooldown);
        Enter(c.floor);
        EXPECT_EQ(Markers(), c.markers) << c.floor << " " << c.cooldownId;
    }
}

TEST_F(FloorLoading, FloorSixBossAnswersToTheStoryNotToItsCooldown)
{
    struct Case {
        int achievement31;
        int flag619;
        int cooldown61;
        bool present;
    };
    // The boss shows only when achievement 31 is 2 and flag 619 is not 2. Cooldowns of 13 and 5
    // still show it.
    const Case cases[] = {
        {2, 0, 0, true}, {2, 1, 13, true}, {2, 3, 5, true}, {2, 2, 0, false}, {1, 0, 0, false}, {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        roster->words[Word::achievementStates + 31] = c.achievement31;
        events->eventFlags[619] = c.flag619;
        lab->FieldBossCooldown[61] = static_cast<int8_t>(c.cooldown61);
        Enter(6);
        EXPECT_EQ(lab->FieldBosses[0] != nullptr, c.present) << c.achievement31 << " " << c.flag619;
        if (c.present) {
            EXPECT_EQ(lab->FieldBosses[0]->id, 61);
            EXPECT_EQ(lab->FieldBosses[0]->enemyId, 8061);
        }
    }
}

TEST_F(FloorLoading, AnEntryEmptiesTheGaugeAndTheMarkersOfTheFloorLeft)
{
    Enter(10);
    EXPECT_EQ(Markers(), 2);
    lab->EncounterGauge = 380;
    lab->PosX = 7;
    lab->Facing = 8;
    // The particle entry is set so the test can see that entering a floor clears it.
    lab->AmbienceParticles[999][0] = 4;
    Enter(11);
    EXPECT_EQ(Markers(), 0);
    EXPECT_EQ(lab->EncounterGauge, 0);
    EXPECT_EQ(lab->EncounterFactor, 16);
    EXPECT_EQ(lab->AmbienceParticles[999][0], 0);
    // Position and facing are left to the caller; only the floor's own state is reset.
    EXPECT_EQ(lab->PosX, 7);
    EXPECT_EQ(lab->Facing, 8);
}

TEST_F(FloorLoading, FloorPicturesLoadInOrderAndGoWithTheFloor)
{
    const std::vector<std::string> loads = coretest::Only(EnterRecorded(4), {"LoadGraph"});
    std::vector<std::string> expected;
    // Floor 4's eleven pictures load from img1 in this order.
    for (const char* name : {"Title", "BGCircle", "BGCircle_Big", "BG", "G0", "G1", "P0", "P1", "P2", "P3", "P6"}) {
        expected.push_back(std::string("LoadGraph(\"img1/Dungeon/F4/") + name + ".png\", 0)");
    }
    EXPECT_EQ(loads, expected);
    EXPECT_EQ(lab->FloorTint[0], 0);
    EXPECT_EQ(lab->FloorTint[1], 100);
    EXPECT_EQ(lab->FloorTint[2], 200);
    // Floor 4 gives an encounter factor of 24; floor 11 gave 16 in the test above.
    EXPECT_EQ(lab->EncounterFactor, 24);
    EXPECT_NE(lab->pictures.P[6], 0);
    EXPECT_NE(lab->pictures.BG, 0);

    // Floor 21 loads eight pictures from img2 and floor 47 loads nine from img3.
    const std::vector<std::string> folders[] = {
        coretest::Only(EnterRecorded(21), {"LoadGraph"}),
        coretest::Only(EnterRecorded(47), {"LoadGraph"}),
    };
    ASSERT_EQ(folders[0].size(), 8u);
    EXPECT_EQ(folders[0][0], "LoadGraph(\"img2/Dungeon/F21/Title.png\", 0)");
    EXPECT_EQ(folders[0][7], "LoadGraph(\"img2/Dungeon/F21/P1.png\", 0)");
    ASSERT_EQ(folders[1].size(), 9u);
    EXPECT_EQ(folders[1][8], "LoadGraph(\"img3/Dungeon/F47/P2.png\", 0)");
}

TEST_F(FloorLoading, FloorTwentyTwoKeepsTheTintBeforeAndHasNothingOfItsOwn)
{
    Enter(13);
    const std::vector<std::string> log = EnterRecorded(22);
    EXPECT_TRUE(coretest::Only(log, {"LoadGraph"}).empty());
    // These are floor 13's tint values, carried into floor 22 unchanged.
    EXPECT_EQ(lab->FloorTint[0], 200);
    EXPECT_EQ(lab->FloorTint[1], 40);
    EXPECT_EQ(lab->FloorTint[2], 20);
    EXPECT_EQ(lab->EncounterFactor, 0);
    // After the floor 13 entry, all pictures read 0, so floor 22 releases the earlier floor's
    // pictures and loads none.
    EXPECT_EQ(lab->pictures.BG, 0);
    EXPECT_EQ(lab->pictures.G[0], 0);
    EXPECT_EQ(lab->pictures.P[2], 0);
    EXPECT_EQ(Markers(), 0);
    // Floor 22 still gets music: track 110, the same as floor 24.
    EXPECT_EQ(system->currentBgm, 110);
}

TEST_F(FloorLoading, FloorMusicByGroupAndCorridor)
{
    struct Case {
        int floor;
        int endlessMode;
        int bgm;
    };
    // Floors map to tracks in runs, for example 4 → 101, 8 → 102 and 12 → 103. Floors 35 and 51
    // fall back to 100, and any non-zero EndlessMode gives 130 on any floor.
    const Case cases[] = {
        {3, 0, 100},  {4, 0, 101},  {8, 0, 102},  {12, 0, 103}, {13, 0, 104},  {18, 0, 105}, {21, 0, 106},
        {24, 0, 110}, {25, 0, 111}, {29, 0, 112}, {30, 0, 113}, {35, 0, 100},  {40, 0, 122}, {46, 0, 121},
        {49, 0, 120}, {51, 0, 100}, {3, 1, 130},  {49, 2, 130}, {31, 1, 130},
    };
    for (const Case& c : cases) {
        lab->Floor = c.floor;
        lab->EndlessMode = c.endlessMode;
        lab->PlayFloorBgm();
        EXPECT_EQ(system->currentBgm, c.bgm) << c.floor << " " << c.endlessMode;
    }
}

TEST_F(FloorLoading, MovingWithinAMusicGroupLeavesTheTrackRunning)
{
    // Floor 1 uses track 100, the same as floor 2.
    Enter(1);
    EXPECT_EQ(system->currentBgm, 100);
    const std::vector<std::string> sound = {"LoadSoundMem", "PlaySoundMem", "StopSoundMem", "DeleteSoundMem"};
    // Floors 1 and 2 share a track, so entering floor 2 makes no sound calls. Floor 4's 101 causes
    // a change.
    EXPECT_TRUE(coretest::Only(EnterRecorded(2), sound).empty());
    EXPECT_FALSE(coretest::Only(EnterRecorded(4), sound).empty());
    EXPECT_EQ(system->currentBgm, 101);
}

// ---- the markers' walk

class FieldBossSteps : public ::testing::Test {
protected:
    // No system or events are attached: the step rules use only the party position and the
    // labyrinth's grids.
    void SetUp() override
    {
        KitTest_Reset();
        lab = std::make_unique<CLabyrinth>();
    }
    void TearDown() override
    {
        lab.reset();
        KitTest_Reset();
    }
    std::unique_ptr<CLabyrinth> lab;
};

TEST_F(FieldBossSteps, StepRuleTakesTheLongerAxisAndTheTieFlagOnEqualOnes)
{
    struct Case {
        int partyX, partyY;
        int tieFlag;
        int x, y;  // after one step from (10, 10)
    };
    // From (10, 10), the marker steps on the axis with the larger gap. On equal gaps, a tieFlag of
    // 0 moves on y and 1 moves on x. Flags 2 and -1 stay put, as does a party on the same cell.
    const Case cases[] = {
        {12, 8, 0, 10, 9},   {12, 8, 1, 11, 10},  {12, 8, 2, 10, 10},  {12, 8, -1, 10, 10},
        {7, 13, 0, 10, 11},  {7, 13, 1, 9, 10},   {15, 11, 0, 11, 10}, {4, 9, 1, 9, 10},
        {11, 2, 1, 10, 9},   {9, 17, 0, 10, 11},  {10, 10, 1, 10, 10},
    };
    for (const Case& c : cases) {
        CFieldBoss boss;
        // The Init arguments are id, enemyId, tier, home x and y, chaseRange, tieFlag and the
        // labyrinth, with a chase range of 3.
        boss.Init(20, 8001, 1, 10, 10, 3, c.tieFlag, lab.get());
        lab->PosX = c.partyX;
        lab->PosY = c.partyY;
        boss.StepToPlayer();
        EXPECT_EQ(boss.x, c.x) << c.partyX << "," << c.partyY << " tie " << c.tieFlag;
        EXPECT_EQ(boss.y, c.y) << c.partyX << "," << c.partyY << " tie " << c.tieFlag;
    }
}

TEST_F(FieldBossSteps, DistancesAndTheWayHome)
{
    CFieldBoss boss;
    // Init returns the boss itself, so it can be chained.
    EXPECT_EQ(boss.Init(30, 8002, 1, 64, 53, 3, 1, lab.get()), &boss);
    boss.x = 60;
    boss.y = 55;
    lab->PosX = 66;
    lab->PosY = 50;
    // Distances are x gap plus y gap: home (64, 53) to the party (66, 50) is 2 + 3, and the marker
    // at (60, 55) is 6 + 5 away.
    EXPECT_EQ(boss.HomeDistanceToPlayer(), 2 + 3);
    EXPECT_EQ(boss.DistanceToPlayer(), 6 + 5);
    // dx 4 beats dy -2, so the step goes along x.
    boss.StepToHome();  // dx 4, dy -2
    EXPECT_EQ(boss.x, 61);
    EXPECT_EQ(boss.y, 55);
}

TEST_F(FieldBossSteps, ChasesWithinRangeOfHomeAndTurnsHomeAtOnceBeyondIt)
{
    // Rock everywhere: the markers walk through it.
    CFieldBoss boss;
    boss.Init(20, 8001, 1, 10, 10, 3, 1, lab.get());
    lab->PosX = 10;
    // A home distance of 3 equals the chase range, so the marker chases.
    lab->PosY = 13;  // home distance 3
    boss.Update();
    EXPECT_EQ(boss.state, FIELD_BOSS_CHASING);
    EXPECT_EQ(boss.y, 11);
    boss.Update();
    EXPECT_EQ(boss.y, 12);  // next to the party
    // The party at (11, 13) is 1 + 3 = 4 from home, past the range of 3. The same Update turns the
    // marker home and steps it from y 12 to 11.
    lab->PosX = 11;         // one step further from home: distance 4
    boss.Update();
    EXPECT_EQ(boss.state, FIELD_BOSS_GOING_HOME);
    EXPECT_EQ(boss.x, 10);
    EXPECT_EQ(boss.y, 11);
    boss.Update();
    boss.Update();
    EXPECT_EQ(boss.y, 10);
    boss.Update();  // at home it waits
    EXPECT_EQ(boss.x, 10);
    EXPECT_EQ(boss.y, 10);
    // A fresh labyrinth is all rock (0), and the marker walked through it anyway.
    EXPECT_EQ(lab->TerrainGrid[10][11], 0);

    // A marker on the party's cell with the party in range stays put.
    lab->PosX = 10;
    lab->PosY = 12;
    boss.x = 10;
    boss.y = 12;
    boss.Update();
    EXPECT_EQ(boss.state, FIELD_BOSS_CHASING);
    EXPECT_EQ(boss.DistanceToPlayer(), 0);
}

}  // namespace
