// The event manager's start state and its six flag batches.
#include <gtest/gtest.h>

#include <memory>

#include "KitTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"

namespace {

// Each test gets a fresh manager wired to a fresh roster, and the kit is reset both before and
// after, so tests share nothing.
class EventManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        events = std::make_unique<CEventManager>();
        roster = std::make_unique<CPartyRoster>();
        events->roster = roster.get();
    }
    void TearDown() override
    {
        // The manager goes first because events->roster holds a raw pointer into the roster.
        events.reset();
        roster.reset();
        KitTest_Reset();
    }
    // Counts how many of the kEventFlags entries equal value, so a test can prove that a batch
    // wrote exactly its expected number of flags and nothing else.
    int Count(int value) const
    {
        int n = 0;
        for (int flag : events->eventFlags) n += flag == value ? 1 : 0;
        return n;
    }
    // Presets every flag to one value; any entry still holding it afterwards was left alone by the
    // batch, which is how the untouched lists are checked.
    void FillFlags(int value)
    {
        for (int& flag : events->eventFlags) flag = value;
    }
    std::unique_ptr<CEventManager> events;
    std::unique_ptr<CPartyRoster> roster;
};

TEST_F(EventManager, StartsWithNoFlagNoPlacedEventAndNothingRunning)
{
    // A new manager has every flag at 0, no running event and an empty placedEvents table.
    EXPECT_EQ(Count(0), kEventFlags);
    EXPECT_EQ(events->runningEvent, nullptr);
    for (CEvent* slot : events->placedEvents) EXPECT_EQ(slot, nullptr);
}

// Floor 3's arrival scene (300) is armed with the floor's other first events, or it could never play.
TEST_F(EventManager, NewGameBatchArmsItsHundredAndNineteenFlags)
{
    events->ArmNewGameFlags();
    // 119 ones plus kEventFlags - 119 zeros show that the batch writes only the value 1, and only
    // to its own list.
    EXPECT_EQ(Count(1), 119);
    EXPECT_EQ(Count(0), kEventFlags - 119);
    const int armed[] = {0, 29, 37, 46, 47, 100, 110, 119, 131, 182, 199, 200, 219, 286, 299, 300, 301, 326, 383, 399};
    for (int n : armed) EXPECT_EQ(events->eventFlags[n], 1) << n;
    // These sit just outside armed runs, such as 38 and 45 around 37 and 46..47, so an off-by-one
    // in a range shows up here.
    const int untouched[] = {38, 45, 48, 53, 101, 116, 120, 181, 213, 285, 302, 321, 382, 400};
    for (int n : untouched) EXPECT_EQ(events->eventFlags[n], 0) << n;
}

TEST_F(EventManager, FloorFourBatchArmsFloorsFourToSixAndTheRecruitSceneOnlyForCharacterTwelve)
{
    struct Case {
        int recruited12;
        int before420;
        int after420;
    };
    // Flag 420 ends at 1 only when character 12's recruited word is nonzero and 420 was still 0; a
    // 420 already at 2 stays 2, and with no recruit it is not raised.
    const Case cases[] = {{1, 0, 1}, {3, 0, 1}, {1, 2, 2}, {0, 0, 0}, {0, 2, 2}};
    for (const Case& c : cases) {
        // Each case starts from all zeros, so Count(1) is 68 from the three floors, plus 1 only
        // where 420 became 1; that gives 69 in the first case.
        FillFlags(0);
        roster->words[Word::recruitedFlags + 12] = c.recruited12;
        events->eventFlags[420] = c.before420;
        events->ArmFloors4To6Flags();
        EXPECT_EQ(events->eventFlags[420], c.after420) << c.recruited12 << " " << c.before420;
        // floor 4: 10 events and 17 chests; floor 5: 8 and 14; floor 6: 5 and 14
        EXPECT_EQ(Count(1), 68 + (c.after420 == 1 ? 1 : 0));
    }
    // These spot checks run after the last case, {0, 2, 2}, so 420 is kept out of both lists.
    const int armed[] = {400, 401, 402, 416, 418, 423, 424, 426, 427, 483, 499, 501, 502, 512, 515,
                         517, 520, 586, 599, 601, 602, 613, 617, 618, 686, 699};
    for (int n : armed) EXPECT_EQ(events->eventFlags[n], 1) << n;
    const int untouched[] = {403, 415, 419, 425, 482, 500, 503, 513, 514, 516, 585, 600, 603, 612, 619, 685, 700};
    for (int n : untouched) EXPECT_EQ(events->eventFlags[n], 0) << n;
}

TEST_F(EventManager, FloorSevenBatchOpensSevenFourteenAfterEitherEndingOfFiveThirteen)
{
    struct Case {
        int flag513;
        int after714;
    };
    // 714 opens when 513 is 2 or 3 and stays 0 when 513 is 0 or 1.
    const Case cases[] = {{3, 1}, {2, 1}, {1, 0}, {0, 0}};
    for (const Case& c : cases) {
        FillFlags(0);
        events->eventFlags[513] = c.flag513;
        events->ArmFloors7To20Flags();
        EXPECT_EQ(events->eventFlags[714], c.after714) << c.flag513;
    }
}

TEST_F(EventManager, FloorSevenBatchLeavesThreeFloorElevenGatesClosed)
{
    // Starting from 2 everywhere shows that the batch writes 0 to the three gates even over a
    // nonzero value, and 1 to the rest of its list.
    FillFlags(2);
    events->eventFlags[513] = 1;
    events->eventFlags[714] = 2;
    events->ArmFloors7To20Flags();
    for (int n : {1116, 1120, 1124}) EXPECT_EQ(events->eventFlags[n], 0) << n;
    for (int n : {1115, 1117, 1118, 1119, 1121, 1122, 1123, 1125, 1126}) EXPECT_EQ(events->eventFlags[n], 1) << n;
    EXPECT_EQ(events->eventFlags[714], 2);
    // Only the three gates end at 0; 714 keeps its 2 because 513 at 1 does not open it, and every
    // flag outside the batch stays 2.
    EXPECT_EQ(Count(0), 3);

    FillFlags(0);
    // From all zeros the sum below comes to 396 - 3 = 393 flags at 1.
    events->ArmFloors7To20Flags();
    // Floors 7..20 by the batch's own list: events and chests, less the three closed gates.
    EXPECT_EQ(Count(1), 9 + 23 + 12 + 20 + 16 + 18 + 8 + 18 + 14 + 20 + 11 + 19 + 9 + 20 + 6 + 25 + 5 + 15 +
                            8 + 19 + 1 + 16 + 3 + 15 + 16 + 22 + 7 + 21 - 3);
    const int armed[] = {700, 725, 727, 728, 729, 777, 799, 819, 825, 880, 931, 932, 982, 1022, 1082, 1101, 1114,
                         1180, 1222, 1281, 1350, 1380, 1414, 1475, 1511, 1585, 1613, 1681, 1701, 1784, 1810, 1885,
                         1922, 1978, 2013, 2079, 2099};
    for (int n : armed) EXPECT_EQ(events->eventFlags[n], 1) << n;
    const int untouched[] = {703, 714, 726, 776, 816, 879, 914, 930, 981, 1003, 1081, 1127, 1179, 1220, 1302, 1313,
                             1412, 1474, 1512, 1604, 1614, 1702, 1811, 1923, 2014, 2100};
    for (int n : untouched) EXPECT_EQ(events->eventFlags[n], 0) << n;
}

TEST_F(EventManager, LateFloorBatch)
{
    struct Case {
        int flag2014;
        int expected1610;
    };
    const Case cases[] = {{0, 0}, {2, 5}};
    for (const Case& c : cases) {
        // The preset 5 shows which flags the batch overwrites: 53 becomes 2, 1710 and 1811 become
        // 0, the armed list becomes 1, and the untouched list keeps 5.
        FillFlags(5);
        events->eventFlags[2014] = c.flag2014;
        events->ArmLateFloorFlags();
        EXPECT_EQ(events->eventFlags[53], 2);
        // 1610 is written to 0 when flag 2014 is 0; with 2014 at 2 it keeps its preset 5.
        EXPECT_EQ(events->eventFlags[1610], c.expected1610);
        EXPECT_EQ(events->eventFlags[1710], 0);
        EXPECT_EQ(events->eventFlags[1811], 0);
        const int armed[] = {2110, 2113, 1611, 1612, 1615, 1415, 1416, 1417, 1127, 933, 2020, 2021, 825, 865, 879,
                             966,  981,  1066, 1081, 1130, 1140, 1142, 1144, 1164, 1179, 1363, 1379, 1460, 1474,
                             1581, 1584, 1669, 1680};
        for (int n : armed) EXPECT_EQ(events->eventFlags[n], 1) << n;
        const int untouched[] = {52, 864, 880, 965, 982, 1065, 1082, 1143, 1163, 1180, 1580, 1585, 1668, 1681, 2114};
        for (int n : untouched) EXPECT_EQ(events->eventFlags[n], 5) << n;
    }
}

TEST_F(EventManager, PostGameBatchMarksTheEpilogueAndArmsTheDeepFloors)
{
    events->ArmPostGameFlags();
    EXPECT_EQ(events->eventFlags[54], 2);
    EXPECT_EQ(events->eventFlags[140], 1);
    // Flag 54 is the only flag at 2, and 140 is among the ones.
    EXPECT_EQ(Count(2), 1);
    EXPECT_EQ(Count(1), 245);  // 246 assignments, 54 among them
    const int armed[] = {5000, 5001, 5023, 5087, 5099, 4900, 4913, 4921, 4988, 4801, 4824, 4886, 4701, 4714, 4724,
                         4780, 4601, 4616, 4687, 4502, 4516, 4586, 4401, 4413, 4488, 2101, 2115, 2189, 2199,
                         2201, 2218, 2293, 2301, 2315, 2388, 2412, 2414, 2487, 2529, 2591, 2601, 2611, 2695, 2699};
    for (int n : armed) EXPECT_EQ(events->eventFlags[n], 1) << n;
    const int untouched[] = {60, 4617, 4722, 4914, 4920, 4816, 4819, 4715, 4725, 2102, 2114, 2116, 2212, 2219,
                             2316, 2411, 2519, 2528, 2530, 2612, 5015, 5016, 5018};
    for (int n : untouched) EXPECT_EQ(events->eventFlags[n], 0) << n;
}

TEST_F(EventManager, DeepFloorBatchArmsOnlyFortySixSeventeen)
{
    FillFlags(2);
    events->ArmDeepFloorFlag();
    EXPECT_EQ(events->eventFlags[4617], 1);
    // Every flag but 4617 keeps its preset 2.
    EXPECT_EQ(Count(2), kEventFlags - 1);
}

TEST_F(EventManager, AFreshEventHoldsLineFeedsAndNothingLoaded)
{
    CEvent event;
    // A new event's Text holds line feeds, 10, at index 0 and at index 999, and Update with
    // nothing loaded returns 0, the value the run helpers treat as still running.
    EXPECT_EQ(event.Text[0], 10);
    EXPECT_EQ(event.Text[999], 10);
    EXPECT_EQ(event.Phase, 0);
    EXPECT_EQ(event.Frame, 0);
    EXPECT_EQ(event.Images[127], 0);
    EXPECT_EQ(event.Update(), 0);
}

}  // namespace
