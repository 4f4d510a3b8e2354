// Floor entry's placed events: how many each list creates with its guards both ways, which
// variant a guarded row places, the slots the rows take and the cells they stand on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "KitTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/FloorPlacement.h"

namespace {

struct Placed {
    int number;
    int x;
    int y;
    int param;
    bool operator==(const Placed& o) const
    {
        return number == o.number && x == o.x && y == o.y && param == o.param;
    }
};

class FloorPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        events = std::make_unique<CEventManager>();
    }
    void TearDown() override
    {
        events.reset();
        KitTest_Reset();
    }
    void FillFlags(int value)
    {
        for (int& flag : events->eventFlags) flag = value;
    }
    // The placed table after entering the floor, slot by slot up to the last filled one.
    std::vector<Placed> Enter(int floor)
    {
        events->PlaceFloorEvents(floor);
        std::vector<Placed> placed;
        int last = -1;
        for (int i = 0; i < kPlacedEventSlots; ++i) {
            if (events->placedEvents[i] != nullptr) last = i;
        }
        for (int i = 0; i <= last; ++i) {
            const CEvent* e = events->placedEvents[i];
            EXPECT_NE(e, nullptr) << "gap at slot " << i << " of floor " << floor;
            if (e == nullptr) return placed;
            placed.push_back({e->Number, e->CellX, e->CellY, e->Param});
        }
        return placed;
    }
    int SlotOf(const std::vector<Placed>& placed, int number, int param)
    {
        for (size_t i = 0; i < placed.size(); ++i) {
            if (placed[i].number == number && placed[i].param == param) return static_cast<int>(i);
        }
        return -1;
    }
    std::unique_ptr<CEventManager> events;
};

constexpr int kListedFloors[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                 14, 15, 16, 17, 18, 19, 20, 21, 47, 48, 49, 50};

TEST_F(FloorPlacement, EachListCreatesTheEventsOfItsHeaderWithItsGuardsBothWays)
{
    struct Case {
        int floor;
        int fewest;  // every guard flag 0
        int most;    // every guard flag 2
    };
    const Case cases[] = {
        {1, 45, 50},    {2, 33, 33},    {3, 57, 57},    {4, 47, 48},   {5, 40, 42},   {6, 33, 35},   {7, 47, 48},
        {8, 88, 89},    {9, 104, 106},  {10, 70, 71},   {11, 106, 106}, {12, 91, 92}, {13, 135, 135},
        {14, 124, 125}, {15, 64, 64},   {16, 123, 124}, {17, 63, 63},  {18, 64, 64},  {19, 94, 94},  {20, 45, 47},
        {21, 9, 84},    {47, 148, 152}, {48, 93, 96},   {49, 66, 67},  {50, 47, 50},  {22, 0, 0},    {46, 0, 0},
        {0, 0, 0},      {51, 0, 0},
    };
    for (const Case& c : cases) {
        FillFlags(0);
        EXPECT_EQ(Enter(c.floor).size(), static_cast<size_t>(c.fewest)) << "floor " << c.floor;
        FillFlags(2);
        EXPECT_EQ(Enter(c.floor).size(), static_cast<size_t>(c.most)) << "floor " << c.floor;
    }

    // Floor 21 follows event 4720: its base list, or the extended one with its passage closed or open.
    struct Floor21 {
        int flag4720;
        int flag2114;
        size_t count;
    };
    const Floor21 floor21[] = {{0, 2, 9}, {1, 2, 9}, {2, 0, 83}, {2, 1, 83}, {2, 2, 84}, {3, 0, 83}};
    std::vector<Placed> base;
    for (const Floor21& c : floor21) {
        FillFlags(0);
        events->eventFlags[4720] = c.flag4720;
        events->eventFlags[2114] = c.flag2114;
        std::vector<Placed> placed = Enter(21);
        EXPECT_EQ(placed.size(), c.count) << c.flag4720 << " " << c.flag2114;
        if (base.empty()) base = placed;
        ASSERT_GE(placed.size(), 9u);
        EXPECT_EQ(std::vector<Placed>(placed.begin(), placed.begin() + 9), base);
    }
    EXPECT_EQ(base[0], (Placed{2, 60, 84, 2100}));
    EXPECT_EQ(base[8], (Placed{13, 56, 82, 2023}));
}

TEST_F(FloorPlacement, TheEpilogueAddsFloorOnesHoleGroupInSlotsFourToSix)
{
    std::vector<Placed> before = Enter(1);
    events->eventFlags[60] = 2;
    std::vector<Placed> after = Enter(1);
    ASSERT_EQ(after.size(), before.size() + 3);
    EXPECT_EQ(after[4], (Placed{15, 70, 62, 110}));
    EXPECT_EQ(after[5], (Placed{140, 70, 61, 0}));
    EXPECT_EQ(after[6], (Placed{13, 70, 60, 2004}));
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
    for (size_t i = 4; i < before.size(); ++i) EXPECT_EQ(after[i + 3], before[i]) << i;
    EXPECT_EQ(before[0].number, 100);
    EXPECT_EQ(before[4].number, 110);
}

TEST_F(FloorPlacement, ADoneChestOrCheckpointLeavesItsMarkerInTheSameSlotAndCell)
{
    struct Case {
        int floor;
        int number;
        int param;
        int doneNumber;
        int x;
        int y;
    };
    const Case cases[] = {
        {1, 3, 199, 7, 44, 39},    {1, 4, 186, 8, 48, 84},    {2, 10, 201, 11, 79, 60},
        {13, 3, 1363, 7, 51, 98},  {47, 4, 4798, 8, 45, 42},  {10, 10, 1024, 11, 99, 17},
        {21, 4, 2190, 8, 81, 81},
    };
    for (const Case& c : cases) {
        FillFlags(0);
        events->eventFlags[4720] = 2;
        std::vector<Placed> fresh = Enter(c.floor);
        int slot = SlotOf(fresh, c.number, c.param);
        ASSERT_GE(slot, 0) << c.param;
        EXPECT_EQ(fresh[slot], (Placed{c.number, c.x, c.y, c.param}));
        events->eventFlags[c.param] = 2;
        std::vector<Placed> done = Enter(c.floor);
        ASSERT_EQ(done.size(), fresh.size()) << c.param;
        EXPECT_EQ(done[slot], (Placed{c.doneNumber, c.x, c.y, 0})) << c.param;
        for (size_t i = 0; i < done.size(); ++i) {
            if (static_cast<int>(i) != slot) {
                EXPECT_EQ(done[i], fresh[i]) << c.param << " slot " << i;
            }
        }
    }
}

TEST_F(FloorPlacement, AnOpenedPassagePlacesItsTwoEndsInTableOrder)
{
    struct Case {
        int floor;
        int flag;
        Placed closed;
        Placed first;
        Placed second;
    };
    const Case cases[] = {
        {1, 128, {5, 60, 65, 101}, {6, 62, 65, 100}, {6, 60, 65, 101}},
        {8, 825, {5, 51, 51, 801}, {6, 49, 51, 800}, {6, 51, 51, 801}},
        {14, 1414, {5, 78, 71, 1401}, {6, 78, 71, 1400}, {6, 78, 73, 1401}},
        {16, 1617, {5, 76, 103, 1617}, {6, 78, 103, 1618}, {6, 76, 103, 1617}},
        {47, 4713, {5, 57, 75, 4707}, {6, 55, 75, 4706}, {6, 57, 75, 4707}},
    };
    for (const Case& c : cases) {
        FillFlags(0);
        std::vector<Placed> closed = Enter(c.floor);
        int slot = SlotOf(closed, 5, c.closed.param);
        ASSERT_GE(slot, 0) << c.flag;
        EXPECT_EQ(closed[slot], c.closed);
        events->eventFlags[c.flag] = 2;
        std::vector<Placed> opened = Enter(c.floor);
        ASSERT_EQ(opened.size(), closed.size() + 1) << c.flag;
        EXPECT_EQ(opened[slot], c.first) << c.flag;
        EXPECT_EQ(opened[slot + 1], c.second) << c.flag;
        for (int i = 0; i < slot; ++i) EXPECT_EQ(opened[i], closed[i]) << c.flag;
        for (size_t i = slot + 1; i < closed.size(); ++i) EXPECT_EQ(opened[i + 1], closed[i]) << c.flag;
    }
    // Every passage of the table belongs to a listed floor's list.
    int count = 0;
    const PassageRow* passages = Passages(&count);
    EXPECT_EQ(count, 29);
    for (int i = 0; i < count; ++i) {
        FillFlags(0);
        events->eventFlags[4720] = 2;
        std::vector<Placed> placed = Enter(passages[i].floor);
        EXPECT_GE(SlotOf(placed, 5, passages[i].closed.code), 0) << passages[i].flag;
    }
}

TEST_F(FloorPlacement, EnteringAgainRebuildsTheSameEventsInTheSameSlots)
{
    events->StartEvent(110, 1, 1, 0);
    CEvent* running = events->runningEvent;
    for (int floor : kListedFloors) {
        for (int value : {0, 2}) {
            FillFlags(value);
            std::vector<Placed> first = Enter(floor);
            events->placedEvents[3]->Phase = 77;
            std::vector<Placed> second = Enter(floor);
            EXPECT_EQ(second, first) << floor;
            EXPECT_EQ(events->placedEvents[3]->Phase, 0) << floor;
        }
    }
    EXPECT_EQ(events->runningEvent, running);
    events->PlaceFloorEvents(22);
    for (CEvent* slot : events->placedEvents) EXPECT_EQ(slot, nullptr);
}

// The rows shown sharing a cell share one; the system events never share theirs; every cell
// is on the grid, and the spots of a floor are cells of their own.
TEST_F(FloorPlacement, CellsAreSharedOnlyWhereTheListsShareThem)
{
    const std::set<int> alone = {1, 2, 3, 4, 7, 8, 10, 11, 12, 13, 14, 15, 16, 21};
    for (int floor : kListedFloors) {
        for (int value : {0, 2}) {
            FillFlags(value);
            std::map<std::pair<int, int>, std::vector<int>> byCell;
            for (const Placed& p : Enter(floor)) {
                EXPECT_TRUE(p.x >= 0 && p.x < 128 && p.y >= 0 && p.y < 128) << floor << " " << p.number;
                byCell[{p.x, p.y}].push_back(p.number);
            }
            for (const auto& [cell, numbers] : byCell) {
                if (numbers.size() < 2) continue;
                for (int n : numbers) {
                    EXPECT_EQ(alone.count(n), 0u)
                        << "floor " << floor << ": event " << n << " shares (" << cell.first << ", " << cell.second << ")";
                }
            }
        }
        std::set<std::pair<int, int>> spots;
        for (int i = 0; i < FloorSpotCount(floor); ++i) {
            const Cell* c = FindFloorSpot(floor, i);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(spots.insert({c->x, c->y}).second) << "floor " << floor << " spot " << i;
        }
    }
    EXPECT_EQ(FindFloorSpot(1, -1), nullptr);
    EXPECT_EQ(FindFloorSpot(1, FloorSpotCount(1)), nullptr);
    EXPECT_EQ(FloorSpotCount(21), 0);

    // Rows written together stand together: a run of scenes, an encounter and its stronger
    // second, a gate and its partner.
    FillFlags(0);
    std::vector<Placed> floor1 = Enter(1);
    const Placed& at110 = floor1[SlotOf(floor1, 110, 0)];
    for (int n : {113, 111}) {
        const Placed& p = floor1[SlotOf(floor1, n, n == 111 ? 5 : 0)];
        EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(at110.x, at110.y)) << n;
    }
    const Placed& at120 = floor1[SlotOf(floor1, 120, 3)];
    const Placed& at134 = floor1[SlotOf(floor1, 134, 112)];
    EXPECT_EQ(std::make_pair(at134.x, at134.y), std::make_pair(at120.x, at120.y));
    EXPECT_NE(std::make_pair(at120.x, at120.y), std::make_pair(at110.x, at110.y));
}

// Chests and checkpoints carry the flag that records them: a chest's id is its floor's own,
// counted down from floor x 100 + 99, and no two checkpoints of the game share a warp point.
TEST_F(FloorPlacement, ChestIdsAndWarpPointsAreTheirFloorsOwnAndNeverRepeat)
{
    std::set<int> warpPoints;
    int checkpoints = 0;
    for (int floor : kListedFloors) {
        FillFlags(0);
        events->eventFlags[4720] = 2;
        std::set<int> chests;
        for (const Placed& p : Enter(floor)) {
            if (p.number == 3 || p.number == 4) {
                EXPECT_TRUE(chests.insert(p.param).second) << floor << " " << p.param;
                EXPECT_GE(p.param, floor * 100 + 50) << floor;
                EXPECT_LE(p.param, floor * 100 + 99) << floor;
            }
            if (p.number == 10) {
                ++checkpoints;
                EXPECT_TRUE(warpPoints.insert(p.param).second) << p.param;
            }
        }
        EXPECT_TRUE(chests.count(floor * 100 + 99)) << floor;
    }
    EXPECT_EQ(checkpoints, 59);
    const int laterGroups[] = {826, 934, 935, 1023, 1024, 1128, 1129, 1351, 1418, 1513, 1514, 1616};
    for (int w : laterGroups) EXPECT_EQ(warpPoints.count(w), 1u) << w;
}

// The blockers and switches whose cells the floors' stories name stand on those cells; the floor
// maps build their gates around them.
TEST_F(FloorPlacement, BlockersAndSwitchesStandWhereTheStoryPutsThem)
{
    struct Named {
        int floor, number, param, x, y;
    };
    constexpr Named kNamed[] = {
        // floor 8: the five plants, the boss scene two cells past the last, the orb
        {8, 820, 0, 53, 45}, {8, 821, 0, 52, 45}, {8, 822, 0, 51, 45}, {8, 823, 0, 51, 46}, {8, 824, 0, 51, 47},
        {8, 814, 53, 51, 49}, {8, 825, 0, 59, 97},
        // floor 9: the three plants and the boulder that answers floor 8's orb
        {9, 917, 0, 47, 57}, {9, 919, 0, 47, 56}, {9, 925, 0, 47, 55}, {9, 13, 2100, 53, 100},
        // floor 10: the boulders of floor 11's green orbs; floor 11: the orbs and the cyan orb's boulder
        {10, 13, 2011, 90, 95}, {10, 13, 2012, 94, 95}, {10, 13, 2013, 98, 95},
        {11, 1140, 0, 91, 96}, {11, 1142, 0, 93, 97}, {11, 1144, 0, 95, 96}, {11, 1130, 0, 22, 103},
        {11, 13, 2019, 93, 78},
        // floor 4: the cyan gates and their switch
        {4, 426, 0, 47, 73}, {4, 426, 0, 73, 73}, {4, 424, 0, 81, 38},
    };
    FillFlags(0);
    for (const Named& n : kNamed) {
        const std::vector<Placed> placed = Enter(n.floor);
        EXPECT_TRUE(std::count(placed.begin(), placed.end(), Placed{n.number, n.x, n.y, n.param}))
            << "floor " << n.floor << ": event " << n.number << ":" << n.param << " at (" << n.x << ", " << n.y << ")";
    }
}

}  // namespace
