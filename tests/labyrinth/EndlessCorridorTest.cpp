// The endless corridor's set-ups and draws: the maze level and its bonus, the maze with its
// events, the rest floor, the enemy level, the altar tiers, the buff lights and the treasure
// lottery, with their random draws pinned in order.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "events/CEvent.h"
#include "tests/events/EventWorld.h"
#include "tools/gen_content/FloorMaps.h"

namespace {

// SetUp runs the base set-up first and then links the labyrinth to the fixture's events and
// roster, and the roster to the system, so the loaders below can place events and reach every
// object they use.
class EndlessCorridor : public eventtest::EventWorld {
public:
    void SetUp() override
    {
        EventWorld::SetUp();
        labyrinth->events = events.get();
        labyrinth->roster = roster.get();
        roster->system = system.get();
    }
    // The arguments of the GetRand calls that f makes, in order.
    template <class F>
    std::vector<int> DrawsOf(F f)
    {
        // Taking the log first drops earlier lines, so only calls made by f are parsed. stoi reads
        // the number after '(' and stops at ')', which gives the range passed to GetRand rather
        // than its result.
        KitTest_TakeLog();
        KitTest_SetRecording(true);
        f();
        KitTest_SetRecording(false);
        std::vector<int> args;
        for (const std::string& line : coretest::Only(KitTest_TakeLog(), {"GetRand"})) {
            args.push_back(std::stoi(line.substr(line.find('(') + 1)));
        }
        return args;
    }
    // Null slots of placedEvents are skipped, and matches come back in slot order, which the
    // rest-floor test relies on for the four lights.
    std::vector<const CEvent*> Placed(int number) const
    {
        std::vector<const CEvent*> found;
        for (const CEvent* e : events->placedEvents) {
            if (e != nullptr && e->Number == number) found.push_back(e);
        }
        return found;
    }
    int PlacedCount() const
    {
        int n = 0;
        for (const CEvent* e : events->placedEvents) n += e != nullptr;
        return n;
    }
};

TEST_F(EndlessCorridor, EnemyLevelFromLevelRestFloorsAndRiskyBonus)
{
    struct Case {
        int level, percent, fstate, expected;
    };
    // In these rows the thousands digit of FState names the kind and the remainder its strength.
    // percent adds that share of the level, rounded down: 293 x 40 / 100 = 117.2 gives 117, for
    // 410. Only risky raises the result again, 410 x 50 / 100 = 205, for 615, while lucky and
    // fever leave 250 as it is.
    const Case cases[] = {
        {1, 0, 0, 203},      {10, 9, 0, 250},    {10, 9, 1040, 350},  // risky 40: + 100
        {10, 9, 2200, 250},  {10, 9, 3999, 250},                       // lucky and fever change nothing
        {31, 0, 0, 293},     {31, 40, 1050, 615},                      // 293 + 117 = 410, + 205
    };
    for (const Case& c : cases) {
        labyrinth->FState = c.fstate;
        EXPECT_EQ(labyrinth->ComputeEndlessLevel(c.level, c.percent), c.expected) << c.level << " " << c.fstate;
    }
}

TEST_F(EndlessCorridor, MazeLevelSetUpDrawsItsBudgetAndBonus)
{
    // The boss, picture 901, the particle and the gauge are set so the test can see the loader
    // clear each of them.
    labyrinth->FieldBosses[3] = new CFieldBoss();
    labyrinth->pictures.G[2] = 901;
    labyrinth->AmbienceParticles[7][0] = 5;
    labyrinth->EncounterGauge = 300;
    labyrinth->CorridorBonusSteps = 9;
    labyrinth->CorridorRestCount = 0;
    KitTest_QueueRand({37, 0});
    KitTest_SetRecording(true);
    labyrinth->LoadEndlessFloor(1);
    KitTest_SetRecording(false);
    const auto log = KitTest_TakeLog();
    // The first level of a run draws the chance and has no bonus, however the coin falls.
    EXPECT_EQ(coretest::Only(log, {"GetRand"}), (std::vector<std::string>{"GetRand(100)=37", "GetRand(99)=0"}));
    EXPECT_EQ(labyrinth->FState, 0);
    // The budget is 150 plus the first draw: 37 gives 187 here, and a draw of 0 gives 150 in every
    // case below.
    EXPECT_EQ(labyrinth->CorridorSteps, 187);
    EXPECT_EQ(labyrinth->CorridorBonusSteps, 0);
    EXPECT_EQ(labyrinth->CorridorStepLimit, 400);
    EXPECT_EQ(labyrinth->EncounterGauge, 0);
    EXPECT_EQ(labyrinth->EncounterFactor, 20);
    EXPECT_EQ(labyrinth->FloorTint[0], 75);
    EXPECT_EQ(labyrinth->FloorTint[1], 0);
    EXPECT_EQ(labyrinth->FloorTint[2], 150);
    EXPECT_EQ(labyrinth->FieldBosses[3], nullptr);
    EXPECT_EQ(labyrinth->AmbienceParticles[7][0], 0);
    EXPECT_GE(coretest::Find(log, "DeleteGraph(901"), 0);
    std::vector<std::string> loads;
    // Each path is cut from between the first and last quote of a LoadGraph line, so the list pins
    // which images load and in what order.
    for (const std::string& line : coretest::Only(log, {"LoadGraph"})) {
        loads.push_back(line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
    }
    const std::vector<std::string> expected = {
        "img3/Town/LocationName8.png",    "img3/Dungeon/F99/BGCircle.png", "img3/Dungeon/F99/BGCircle_Big.png",
        "img3/Dungeon/F99/BG.png",        "img3/Dungeon/F99/G0.png",       "img3/Dungeon/F99/G1.png",
        "img3/Dungeon/F99/G2.png",        "img3/Dungeon/F99/P0.png",       "img3/Dungeon/F99/P1.png",
        "img3/Dungeon/F99/P2.png",        "img3/Dungeon/F99/P3.png",       "img3/Dungeon/F99/P4.png",
        "img3/Dungeon/F99/P5.png"};
    EXPECT_EQ(loads, expected);

    struct Case {
        int rest;
        std::vector<int> draws;  // budget, chance, then kind and strength when the chance wins
        int fstate;
    };
    // After the budget draw, the second draw must fall below the chance set by CorridorRestCount:
    // at rest 5, 10 wins and 20 misses. A win then draws the kind (0 risky, 1 lucky, 2 fever) and
    // a strength, and the rows show each kind's cap: 50, 250 and 999.
    const Case cases[] = {
        {5, {0, 10, 0, 7}, 1027},        // chance 20: risky 15 + 7 + 5
        {5, {0, 20}, 0},                 // the chance missed by one
        {40, {0, 39, 0, 15}, 1050},      // chance 40 at most; risky held at 50
        {40, {0, 39, 1, 100}, 2250},     // lucky held at 250
        {3, {0, 0, 1, 0}, 2048},         // lucky 30 + 0 + 18
        {40, {0, 0, 2, 300}, 3999},      // fever held at 999
        {1, {0, 0, 2, 0}, 3175},         // fever 150 + 0 + 25
    };
    for (const Case& c : cases) {
        labyrinth->CorridorRestCount = c.rest;
        KitTest_QueueRand(c.draws);
        labyrinth->LoadEndlessFloor(7);
        // No draw is left over, so a missed chance draws neither kind nor strength.
        EXPECT_EQ(KitTest_PendingRand(), 0) << c.rest;
        EXPECT_EQ(labyrinth->FState, c.fstate) << c.rest;
        EXPECT_EQ(labyrinth->CorridorSteps, 150) << c.rest;
    }
}

TEST_F(EndlessCorridor, AltarTierLotteryByLevel)
{
    struct Case {
        int level, ticket, tier;
    };
    // The ticket range is 9999 at every level. At level 1, tickets up to 49 give tier 5, 50 to 300
    // tier 4, 301 to 1103 tier 3, 1104 to 3113 tier 2 and the rest tier 1. At level 31 each bound
    // moves up, to 64, 352, 1245 and 3555.
    const Case cases[] = {
        {1, 0, 5},    {1, 49, 5},    {1, 50, 4},    {1, 300, 4},   {1, 301, 3},   {1, 1103, 3},
        {1, 1104, 2}, {1, 3113, 2},  {1, 3114, 1},  {1, 9999, 1},  {31, 64, 5},   {31, 65, 4},
        {31, 352, 4}, {31, 353, 3},  {31, 1245, 3}, {31, 1246, 2}, {31, 3555, 2}, {31, 3556, 1},
    };
    for (const Case& c : cases) {
        labyrinth->Floor = c.level;
        KitTest_QueueRand({c.ticket});
        EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(labyrinth->DrawAltarTier(c.level), c.tier) << c.ticket; }),
                  std::vector<int>{9999});
    }
}

TEST_F(EndlessCorridor, BuffLightCodesByKind)
{
    struct Case {
        std::vector<int> draws;
        std::vector<int> args;
        int code;
    };
    // draws are the queued results and args the ranges seen. A first coin of 0 goes straight to
    // GetRand(6); a 1 draws more coins until a 0 or four 1s in all, then GetRand(6). The draws
    // after it depend on its result, and a draw may equal its range, as 6 from GetRand(6) shows.
    const Case cases[] = {
        {{0, 4, 10}, {1, 6, 30}, 50030},
        {{1, 0, 2, 1}, {1, 1, 6, 2}, 30022},
        {{1, 1, 1, 1, 0, 2, 25}, {1, 1, 1, 1, 6, 2, 25}, 15330},  // five floors, attack
        {{1, 1, 0, 1, 0, 22}, {1, 1, 1, 6, 2, 22}, 23125},
        {{0, 3, 27}, {1, 6, 27}, 40133},
        {{0, 5, 0}, {1, 6, 20}, 60005},
        {{1, 0, 6, 70}, {1, 1, 6, 70}, 70280},
    };
    for (const Case& c : cases) {
        KitTest_QueueRand(c.draws);
        int code = 0;
        EXPECT_EQ(DrawsOf([&] { code = labyrinth->DrawBuffLightCode(); }), c.args) << c.code;
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(EndlessCorridor, TreasureLotteryTicketsByTier)
{
    // The last draw picks among all tickets: its argument is the tier's total less one.
    const int totals[6] = {571, 414, 370, 304, 333, 231};
    for (int tier = 0; tier < 6; ++tier) {
        const std::vector<int> args = DrawsOf([&] { labyrinth->DrawTreasure(1, tier); });
        ASSERT_FALSE(args.empty());
        EXPECT_EQ(args.back() + 1, totals[tier]) << tier;
    }
    // With a first argument of 9 the ranges drawn before the ticket are pinned too: seventeen
    // draws, the last being 303, which is tier 3's 304 tickets less one.
    EXPECT_EQ(DrawsOf([&] { labyrinth->DrawTreasure(9, 3); }),
              (std::vector<int>{7, 7, 1, 2, 2, 11, 7, 7, 1, 1, 6, 2, 5, 5, 5, 5, 303}));

    // Tier 3: the item is picked first (the eighth statue), then one coin sets the count of all
    // 30 tickets of the group, which follow the 60 tickets of item 862.
    auto tier3 = [&](int coin, int ticket) {
        // The seventeen results match the seventeen ranges above. The second result, 7, picks the
        // statue and the third is the coin. Tickets 60 to 89 give item 874 with count 2 on coin 0
        // and count 1 on coin 1, ticket 59 falls to item 862, and ticket 90 to item 875.
        KitTest_QueueRand({0, 7, coin, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ticket});
        return labyrinth->DrawTreasure(1, 3);
    };
    for (int ticket : {60, 75, 89}) {
        EXPECT_EQ(tier3(0, ticket), 87402) << ticket;
        EXPECT_EQ(tier3(1, ticket), 87401) << ticket;
    }
    EXPECT_EQ(tier3(0, 59), 86210);
    EXPECT_EQ(tier3(0, 90), 87501);  // the next group with tickets, its pick 0

    // Tier 5: 862 only by tens and twenties, then the one ticket of 875..877 with count 2.
    auto tier5 = [&](int ticket) {
        // Ticket 0 gives item 862 with count 10 and ticket 19 gives count 20. Ticket 20 gives item
        // 876 with count 2, and 230, the last of 231 tickets, gives item 319 with count 1.
        KitTest_QueueRand({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ticket});
        return labyrinth->DrawTreasure(1, 5);
    };
    EXPECT_EQ(tier5(0), 86210);
    EXPECT_EQ(tier5(19), 86220);
    EXPECT_EQ(tier5(20), 87602);
    EXPECT_EQ(tier5(230), 31901);

    // A seal broken by force: the last stretch of 321 + 4k, picked at k = 5.
    const std::vector<int> picks = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0};
    // The picks put 5 in the twelfth place, which sets k. With ticket 276 this gives item 321 + 4
    // x 5 = 341 with count 1, coded 34101.
    std::vector<int> draws = picks;
    // 276 tier-0 tickets come before the group of 321 + 4k.
    draws.push_back(276);
    KitTest_QueueRand(draws);
    EXPECT_EQ(labyrinth->DrawTreasure(1, 0), 34101);

    // Whatever is drawn is an item of the four stretches with one of the six counts.
    KitTest_SeedRand(5);
    const std::set<int> counts = {1, 2, 3, 5, 10, 20};
    // There are 600 seeded draws, 100 per tier, and each is checked only for the shape of its
    // code: the item is code / 100 and the count is code % 100.
    for (int n = 0; n < 600; ++n) {
        const int code = labyrinth->DrawTreasure(1, n % 6);
        const int item = code / 100;
        const bool known = (item >= 17 && item <= 58) || (item >= 319 && item <= 432) || (item >= 581 && item <= 600) ||
                           (item >= 803 && item <= 894);
        EXPECT_TRUE(known) << code;
        EXPECT_EQ(counts.count(code % 100), 1u) << code;
    }
}

// Whether every room of the maze is floor and one walk from the first reaches them all.
bool RoomsOpenAndJoined(const CLabyrinth& lab)
{
    // Cells are numbered x x 128 + y and searched breadth first from room (52, 52) over every cell
    // of terrain 1 or more. Each of the 13 x 13 rooms at even x and y from 52 to 76 must then be
    // exactly 1 and reached.
    std::vector<int> queue = {52 * 128 + 52};
    std::vector<bool> seen(128 * 128, false);
    seen[queue[0]] = true;
    for (size_t i = 0; i < queue.size(); ++i) {
        const int x = queue[i] / 128;
        const int y = queue[i] % 128;
        const int next[4][2] = {{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[0] > 127 || n[1] < 0 || n[1] > 127) continue;
            const int k = n[0] * 128 + n[1];
            if (seen[k] || lab.TerrainGrid[n[0]][n[1]] < 1) continue;
            seen[k] = true;
            queue.push_back(k);
        }
    }
    for (int x = 52; x <= 76; x += 2) {
        for (int y = 52; y <= 76; y += 2) {
            if (lab.TerrainGrid[x][y] != 1 || !seen[x * 128 + y]) return false;
        }
    }
    return true;
}

TEST_F(EndlessCorridor, ThousandMazesAreWholeAndHoldTheirEvents)
{
    int longestRoomSearch = 0;
    int free3 = 0;
    for (int seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        // The seeds cycle the level through 1 to 31 and the rest count through 0 to 36, while flag
        // 65 alternates between 1 and 2. The automap mark at (60, 60) checks that generating the
        // maze clears what was known.
        const int level = 1 + seed % 31;
        const int rest = seed % 37;
        KitTest_SeedRand(seed);
        labyrinth->Floor = level;
        labyrinth->CorridorRestCount = rest;
        events->eventFlags[65] = seed % 2 == 0 ? 1 : 2;
        labyrinth->AutomapGrid[60][60] = 1;
        // The longest run of room draws tells how long a start-room search went on.
        const bool logged = seed % 100 == 0;
        std::vector<int> args;
        // Only every hundredth seed is logged, and each run of consecutive GetRand(12) ranges
        // counts toward the longest search.
        if (logged) {
            args = DrawsOf([&] { labyrinth->GenerateMaze(level); });
        } else {
            labyrinth->GenerateMaze(level);
        }
        int run = 0;
        for (int a : args) {
            run = a == 12 ? run + 1 : 0;
            if (run > longestRoomSearch) longestRoomSearch = run;
        }

        int floorCells = 0;
        bool stray = false;  // a value other than 0 and 1, floor outside 52..76, or a known cell
        for (int x = 0; x < 128; ++x) {
            for (int y = 0; y < 128; ++y) {
                const int v = labyrinth->TerrainGrid[x][y];
                floorCells += v;
                stray = stray || (v != 0 && v != 1) || (v == 1 && (x < 52 || x > 76 || y < 52 || y > 76)) ||
                        labyrinth->AutomapGrid[x][y] != 0;
            }
        }
        EXPECT_FALSE(stray);
        // 169 rooms need at least 168 more cells to join them, so fewer floor cells could not pass
        // the join check.
        EXPECT_GE(floorCells, 169 + 168);
        ASSERT_TRUE(RoomsOpenAndJoined(*labyrinth));
        EXPECT_EQ(labyrinth->TerrainGrid[labyrinth->PosX][labyrinth->PosY], 1);

        const auto pits = Placed(15);
        ASSERT_EQ(pits.size(), 1u);
        EXPECT_EQ(pits[0]->Param, 10000);
        std::set<int> cells;
        int altars = 0;
        // The start event 65 shares the party's cell, while every other event needs a cell of its
        // own. Events 93 to 97 count as altars: below level 3 their Param is 0, and free3 sums
        // their Param.
        for (const CEvent* e : events->placedEvents) {
            if (e == nullptr) continue;
            EXPECT_EQ(labyrinth->TerrainGrid[e->CellX][e->CellY], 1) << e->Number;
            if (e->Number == 65) {
                EXPECT_EQ(e->CellX, labyrinth->PosX);
                EXPECT_EQ(e->CellY, labyrinth->PosY);
                continue;
            }
            EXPECT_TRUE(cells.insert(e->CellX * 128 + e->CellY).second) << e->Number << " shares a cell";
            if (e->Number >= 93 && e->Number <= 97) {
                ++altars;
                if (level < 3) {
                    EXPECT_EQ(e->Param, 0);
                }
                free3 += e->Param;
            }
        }
        EXPECT_GE(altars, 3);
        EXPECT_LE(altars, 7);
        EXPECT_LE(PlacedCount(), 22);
        // Event 65 is placed only on level 1 with flag 65 at 1, which means even seeds, and events
        // 29 and 99 are never placed on level 1.
        EXPECT_EQ(Placed(65).size(), level == 1 && seed % 2 == 0 ? 1u : 0u);
        if (level == 1) {
            EXPECT_TRUE(Placed(29).empty());
            EXPECT_TRUE(Placed(99).empty());
        }
        EXPECT_GE(Placed(98).size(), 1u);
    }
    // A try is two draws; the search never goes past 100000 tries.
    EXPECT_LE(longestRoomSearch, 2 * 100000);
    EXPECT_GT(free3, 0);  // from level 3 on some seals open for free
}

TEST_F(EndlessCorridor, AStuckFirstWalkStillGivesAWholeMaze)
{
    // The first walk starts at the north-west room and points out of the square: nothing is
    // carved, so no room is open, and the search takes its 100000th draw whatever it holds.
    std::vector<int> draws = {0, 0, 0};
    // 3 + 200000 results are queued and PendingRand must be 0 afterwards, so the search takes
    // every one of them and still ends with a whole maze.
    draws.reserve(3 + 2 * 100000);
    for (int i = 0; i < 100000; ++i) {
        draws.push_back(6);
        draws.push_back(6);
    }
    KitTest_SeedRand(77);
    KitTest_QueueRand(draws);
    labyrinth->Floor = 4;
    labyrinth->CorridorRestCount = 0;
    labyrinth->GenerateMaze(4);
    EXPECT_EQ(KitTest_PendingRand(), 0);
    EXPECT_TRUE(RoomsOpenAndJoined(*labyrinth));
}

TEST_F(EndlessCorridor, RestFloorAfterALevel)
{
    coretest::ScopedGameDir dir;
    dir.MakeDirs("data");
    // The generated terrain; a decorated cell and a known cell mark the other two files.
    const std::vector<std::string> terrain = MakeFloorTerrain(99);
    // Each file has 128 lines of 128 characters plus CRLF, 16640 bytes. MD99 has '2' across row 3
    // and OD99 a '#' at column 60 of row 67, so DecorationGrid[70][3] and AutomapGrid[60][67] show
    // the files are read as column x, row y.
    std::string td;
    std::string md;
    std::string od;
    for (int y = 0; y < 128; ++y) {
        td += terrain[y] + "\r\n";
        md += std::string(128, y == 3 ? '2' : '.') + "\r\n";
        od += std::string(60, '.') + (y == 67 ? "#" : ".") + std::string(67, '.') + "\r\n";
    }
    for (const auto& file : {std::make_pair("data/TD99.txt", &td), std::make_pair("data/MD99.txt", &md),
                             std::make_pair("data/OD99.txt", &od)}) {
        std::ofstream(file.first, std::ios::binary) << *file.second;
    }
    // The file's time and size are kept to show that loading leaves OD99 untouched.
    struct stat before;
    ASSERT_EQ(stat("data/OD99.txt", &before), 0);

    struct Case {
        int level;
        int bossParam;  // 0: no boss
    };
    const Case cases[] = {{1, 0}, {7, 0}, {10, 2101}, {20, 2102}, {30, 4110}, {31, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        labyrinth->Floor = c.level;
        labyrinth->CorridorSteps = 37;
        labyrinth->CorridorBonusSteps = 12;
        labyrinth->CorridorStepLimit = 200;
        labyrinth->CorridorTokens = 100;
        labyrinth->CorridorRestCount = 4;
        labyrinth->FState = 1030;
        labyrinth->Facing = 2;
        events->eventFlags[66] = 1;
        events->PlaceEvent(98, 70, 70, 0);
        // These 13 results are the draws of four lights taken in a row, the same sequences as in
        // the buff-light test: {0, 4, 10}, {1, 0, 2, 1}, {0, 5, 0} and {0, 6, 70}.
        KitTest_QueueRand({0, 4, 10, 1, 0, 2, 1, 0, 5, 0, 0, 6, 70});
        labyrinth->LoadEndlessRestFloor(c.level);
        EXPECT_EQ(KitTest_PendingRand(), 0);
        EXPECT_EQ(labyrinth->FState, 0);
        // Tokens rise from 100 to 137, by the 37 CorridorSteps that were left. Steps, bonus, limit
        // and FState are cleared, and the rest count goes from 4 to 5.
        EXPECT_EQ(labyrinth->CorridorTokens, 137);
        EXPECT_EQ(labyrinth->CorridorSteps, 0);
        EXPECT_EQ(labyrinth->CorridorBonusSteps, 0);
        EXPECT_EQ(labyrinth->CorridorStepLimit, 0);
        EXPECT_EQ(labyrinth->CorridorRestCount, 5);
        EXPECT_EQ(labyrinth->PosX, 60);
        EXPECT_EQ(labyrinth->PosY, 67);
        EXPECT_EQ(labyrinth->Facing, 0);
        EXPECT_TRUE(Placed(98).empty());

        const auto pit = Placed(15);
        ASSERT_EQ(pit.size(), 1u);
        EXPECT_EQ(pit[0]->CellX, 60);
        EXPECT_EQ(pit[0]->CellY, 53);
        EXPECT_EQ(pit[0]->Param, 20000);
        const auto counter = Placed(27);
        ASSERT_EQ(counter.size(), 1u);
        EXPECT_EQ(counter[0]->CellX * 1000 + counter[0]->CellY, 60060);
        const auto lights = Placed(25);
        ASSERT_EQ(lights.size(), 4u);
        const int cells[4] = {58058, 58062, 62058, 62062};
        // The lights stand two cells diagonally from the counter at (60, 60), in slot order.
        const int codes[4] = {50030, 30022, 60005, 70180};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lights[i]->CellX * 1000 + lights[i]->CellY, cells[i]);
            EXPECT_EQ(lights[i]->Param, codes[i]);
        }
        const auto boss = Placed(26);
        // Only levels 10, 20 and 30 place boss event 26 at (60, 55), each with its own Param.
        if (c.bossParam == 0) {
            EXPECT_TRUE(boss.empty());
        } else {
            ASSERT_EQ(boss.size(), 1u);
            EXPECT_EQ(boss[0]->CellX * 1000 + boss[0]->CellY, 60055);
            EXPECT_EQ(boss[0]->Param, c.bossParam);
        }
        EXPECT_EQ(Placed(66).size(), c.level == 1 ? 1u : 0u);
        EXPECT_EQ(labyrinth->DecorationGrid[70][3], 2);
        EXPECT_EQ(labyrinth->AutomapGrid[60][67], 1);
        EXPECT_EQ(labyrinth->AutomapGrid[61][67], 0);
        // The fixed events stand on the floor read from the files.
        for (const CEvent* e : events->placedEvents) {
            if (e == nullptr) continue;
            EXPECT_GE(labyrinth->TerrainGrid[e->CellX][e->CellY], 1) << e->Number;
        }
    }
    // With flag 66 at 2, event 66 is not placed even on level 1.
    events->eventFlags[66] = 2;
    labyrinth->Floor = 1;
    labyrinth->LoadEndlessRestFloor(1);
    EXPECT_TRUE(Placed(66).empty());

    // The rest floor's map is read, never written.
    struct stat after;
    ASSERT_EQ(stat("data/OD99.txt", &after), 0);
    EXPECT_EQ(after.st_mtime, before.st_mtime);
    EXPECT_EQ(after.st_size, 16640);
}

TEST_F(EndlessCorridor, RestFloorWithoutItsFilesIsBlank)
{
    coretest::ScopedGameDir dir;
    for (int x = 0; x < 128; ++x) {
        for (int y = 0; y < 128; ++y) {
            labyrinth->TerrainGrid[x][y] = 1;
            labyrinth->DecorationGrid[x][y] = 2;
            labyrinth->AutomapGrid[x][y] = 1;
        }
    }
    labyrinth->Floor = 3;
    // With no files in the fresh directory every grid cell is cleared to 0, yet pit event 15 is
    // still placed.
    labyrinth->LoadEndlessRestFloor(3);
    int any = 0;
    for (int x = 0; x < 128; ++x) {
        for (int y = 0; y < 128; ++y) {
            any += labyrinth->TerrainGrid[x][y] + labyrinth->DecorationGrid[x][y] + labyrinth->AutomapGrid[x][y];
        }
    }
    EXPECT_EQ(any, 0);
    EXPECT_EQ(Placed(15).size(), 1u);
}

TEST_F(EndlessCorridor, TestMazeStaysInTheGridAndWritesTheFloorLayout)
{
    coretest::ScopedGameDir dir;
    dir.MakeDirs("data");
    struct Case {
        int width, height;
        int x0, y0, x1, y1;  // the square the maze may use
    };
    // A width of 1000 and a height of -5 are held to 2..125 and 63..64, and 0 by 0 leaves a 2 by 2
    // square at 63..64.
    const Case cases[] = {{10, 6, 58, 60, 69, 67}, {0, 0, 63, 63, 64, 64}, {1000, -5, 2, 63, 125, 64},
                          {121, 122, 3, 2, 125, 125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        KitTest_SeedRand(c.width + 7);
        labyrinth->AutomapGrid[5][5] = 1;
        // The test maze clears the automap and writes data/AA01.txt as 128 rows of 130 bytes, with
        // '#' wherever TerrainGrid is 1.
        labyrinth->WriteTestMaze(c.width, c.height);
        EXPECT_EQ(labyrinth->AutomapGrid[5][5], 0);
        std::ifstream in("data/AA01.txt", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(bytes.size(), 16640u);
        int walls = 0;
        bool mismatch = false;
        bool outside = false;
        for (int y = 0; y < 128; ++y) {
            EXPECT_EQ(bytes.substr(130 * y + 128, 2), "\r\n");
            for (int x = 0; x < 128; ++x) {
                const bool wall = bytes[130 * y + x] == '#';
                mismatch = mismatch || wall != (labyrinth->TerrainGrid[x][y] == 1);
                outside = outside || (wall && !(x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1));
                walls += wall;
            }
        }
        EXPECT_FALSE(mismatch);
        EXPECT_FALSE(outside);
        // Every cell of odd offset from the corner was carved.
        const int w = c.x1 - c.x0 - 1;
        const int h = c.y1 - c.y0 - 1;
        // w and h count the cells strictly inside the square, and stepping by 2 from one past the
        // corner visits each odd offset.
        for (int x = c.x0 + 1; x <= c.x0 + 2 * (w / 2) + 1; x += 2) {
            for (int y = c.y0 + 1; y <= c.y0 + 2 * (h / 2) + 1; y += 2) EXPECT_EQ(labyrinth->TerrainGrid[x][y], 0);
        }
        EXPECT_GT(walls, 0);
    }
}

}  // namespace
