// The one class table behind placing and starting events: every number of the game's 365
// events in both factories, the slots they fill and the running event they replace.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"

namespace {

// Fixture giving each test a fresh CEventManager between two KitTest_Reset calls; TearDown clears
// any test maker before the manager goes, so a maker set by one test does not carry into the next.
class EventFactory : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        events = std::make_unique<CEventManager>();
    }
    void TearDown() override
    {
        SetTestEventMaker(nullptr);
        events.reset();
        KitTest_Reset();
    }
    // Counts the non-null entries of placedEvents, that is, how many placement slots are filled.
    int Filled() const
    {
        int n = 0;
        for (CEvent* slot : events->placedEvents) n += slot != nullptr ? 1 : 0;
        return n;
    }
    std::unique_ptr<CEventManager> events;
};

// The scans below run through this number; 10001 itself is a known number and 10002 is not.
constexpr int kHighestNumber = 10001;

// The town's story scenes, whose stand-ins hand back to the town.
bool TownScene(int n)
{
    // Numbers whose unlanded class returns -1 from its first Update rather than 1; the gaps
    // include 36, 38, 39, 53 and 59, which the first test checks the table does not know.
    return (n >= 30 && n <= 35) || n == 37 || (n >= 40 && n <= 52) || (n >= 60 && n <= 64) || n == 67;
}

TEST_F(EventFactory, ThreeHundredAndSixtyFiveNumbersHaveAClassAndAHundredAndSixOfThemTakeAParam)
{
    int known = 0;
    int withParam = 0;
    // The scan starts below zero and runs 100 past the highest number, so negative and
    // out-of-range numbers are shown to count for nothing; every landed class must also be a known
    // number.
    for (int n = -5; n <= kHighestNumber + 100; ++n) {
        known += EventNumberKnown(n) ? 1 : 0;
        withParam += EventTakesParam(n) ? 1 : 0;
        if (EventClassLanded(n)) {
            EXPECT_TRUE(EventNumberKnown(n)) << n;
        }
    }
    EXPECT_EQ(known, 365);
    EXPECT_EQ(withParam, 106);
    for (int n : {1, 4, 5, 99, 111, 1010, 1316, 2023, 4720, 5017}) EXPECT_TRUE(EventTakesParam(n)) << n;
    for (int n : {7, 11, 30, 60, 67, 100, 110, 140, 2110, 4725, 10001}) {
        EXPECT_TRUE(EventNumberKnown(n)) << n;
        EXPECT_FALSE(EventTakesParam(n)) << n;
    }
    for (int n : {0, 22, 36, 38, 39, 53, 59, 91, 126, 128, 129, 725, 727, 728, 1414, 4710, 5015, 10000, 10002}) {
        EXPECT_FALSE(EventNumberKnown(n)) << n;
    }
}

// Both factories build every number of the table with the cell, number and param given, drop
// the param of a class that takes none, and build nothing for any other number.
TEST_F(EventFactory, EveryNumberBuildsItsShapeInBothFactories)
{
    // Each pass places into slot 0 and starts over runningEvent; slot 0 is emptied at the end of
    // the pass, so every placement lands in slot 0 again.
    for (int n = 0; n <= kHighestNumber; ++n) {
        events->PlaceEvent(n, 17, 93, 555);
        events->StartEvent(n, 17, 93, 555);
        CEvent* placed = events->placedEvents[0];
        CEvent* running = events->runningEvent;
        if (!EventNumberKnown(n)) {
            ASSERT_EQ(placed, nullptr) << n;
            ASSERT_EQ(running, nullptr) << n;
            // Nothing was placed, so slot 0 is still free for the next number without the cleanup
            // below.
            continue;
        }
        ASSERT_NE(placed, nullptr) << n;
        ASSERT_NE(running, nullptr) << n;
        // The two factories build separate objects, so deleting the placed one below leaves the
        // running one intact.
        ASSERT_NE(placed, running);
        for (CEvent* e : {placed, running}) {
            EXPECT_EQ(e->Number, n);
            EXPECT_EQ(e->CellX, 17) << n;
            EXPECT_EQ(e->CellY, 93) << n;
            EXPECT_EQ(e->Param, EventTakesParam(n) ? 555 : 0) << n;
            EXPECT_EQ(e->Manager, events.get()) << n;
            EXPECT_EQ(e->Phase, 0) << n;
            EXPECT_EQ(e->Frame, 0) << n;
        }
        if (!EventClassLanded(n)) {
            // A stand-in: no trigger, no symbol, no flag touched, and its first frame ends it.
            EXPECT_EQ(running->Trigger, 0) << n;
            EXPECT_EQ(running->Symbol, 0) << n;
            // An unlanded class ends on its first frame: -1 for the numbers TownScene picks, 1 for
            // the rest.
            EXPECT_EQ(running->Update(), TownScene(n) ? -1 : 1) << n;
            // The flags are never reset inside this loop, so one unlanded class writing a flag
            // would fail every later number too.
            for (int flag : events->eventFlags) ASSERT_EQ(flag, 0) << n;
        }
        // Only the placed event is deleted; the running one is left for the next StartEvent to
        // destroy and replace.
        DeleteEvent(events->placedEvents[0]);
        events->placedEvents[0] = nullptr;
    }
    EXPECT_EQ(Filled(), 0);
}

TEST_F(EventFactory, ANumberWithoutAClassPlacesNothingAndStartsNothing)
{
    // 22 is unknown, so the two 10001 placements take slots 0 and 1, and the one at slot 1 carries
    // the third call's CellY 3.
    events->PlaceEvent(10001, 1, 1, 0);
    events->PlaceEvent(22, 1, 2, 0);
    events->PlaceEvent(10001, 1, 3, 0);
    EXPECT_EQ(Filled(), 2);
    EXPECT_EQ(events->placedEvents[1]->CellY, 3);

    events->StartEvent(10001, 4, 4, 0);
    ASSERT_NE(events->runningEvent, nullptr);
    // Starting an unknown number empties runningEvent rather than keeping the previous event.
    events->StartEvent(22, 1, 2, 0);
    EXPECT_EQ(events->runningEvent, nullptr);
}

TEST_F(EventFactory, PlacementsFillTheLowestFreeSlot)
{
    for (int i = 0; i < 10; ++i) events->PlaceEvent(10001, i, 0, 0);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(events->placedEvents[i]->CellX, i);
    // Freeing slot 5 makes it the lowest free slot, so the next placement goes there instead of
    // slot 10; the one after that takes slot 10.
    DeleteEvent(events->placedEvents[5]);
    events->placedEvents[5] = nullptr;
    events->PlaceEvent(111, 50, 51, 3);
    ASSERT_NE(events->placedEvents[5], nullptr);
    EXPECT_EQ(events->placedEvents[5]->Number, 111);
    EXPECT_EQ(events->placedEvents[10], nullptr);
    events->PlaceEvent(111, 52, 53, 3);
    EXPECT_EQ(events->placedEvents[10]->CellX, 52);
}

TEST_F(EventFactory, AFullTablePlacesNothingAndChangesNothing)
{
    // Cells are spread over rows of 128 so each slot's cell names its slot; slot 999 has x 999 %
    // 128 = 103 and y 999 / 128 = 7.
    for (int i = 0; i < kPlacedEventSlots; ++i) events->PlaceEvent(10001, i % 128, i / 128, 0);
    ASSERT_EQ(Filled(), kPlacedEventSlots);
    std::vector<CEvent*> before(events->placedEvents, events->placedEvents + kPlacedEventSlots);
    // Placing into a full table must leave every slot pointer as it was.
    events->PlaceEvent(3, 9, 9, 199);
    EXPECT_EQ(std::vector<CEvent*>(events->placedEvents, events->placedEvents + kPlacedEventSlots), before);
    EXPECT_EQ(events->placedEvents[999]->CellX, 999 % 128);
    EXPECT_EQ(events->placedEvents[999]->CellY, 999 / 128);
}

// Records the order of creations and destructions.
std::vector<std::string> g_order;

// Event that logs its own construction and destruction in g_order; it sets only Number.
struct RecordedEvent : CEvent {
    explicit RecordedEvent(int number)
    {
        Number = number;
        g_order.push_back("make " + std::to_string(number));
    }
    ~RecordedEvent() override { g_order.push_back("delete " + std::to_string(Number)); }
};

// Test maker for 4 and 111 only; any other number gets null here, and the last step shows such
// numbers still come from the class table.
CEvent* MakeRecorded(CEventManager*, int, int, int number, int)
{
    return number == 4 || number == 111 ? new RecordedEvent(number) : nullptr;
}

TEST_F(EventFactory, StartingReplacesTheRunningEventAfterDestroyingIt)
{
    SetTestEventMaker(MakeRecorded);
    g_order.clear();
    events->PlaceEvent(111, 3, 3, 5);
    events->StartEvent(4, 1, 1, 186);
    events->StartEvent(111, 3, 3, 5);
    ASSERT_NE(events->runningEvent, nullptr);
    EXPECT_EQ(events->runningEvent->Number, 111);
    EXPECT_NE(events->runningEvent, events->placedEvents[0]);
    // The running 4 is deleted before the second 111 is made, and the placed 111 in slot 0 is
    // never deleted by starting.
    const std::vector<std::string> expected = {"make 111", "make 4", "delete 4", "make 111"};
    EXPECT_EQ(g_order, expected);

    // Numbers the test maker leaves alone still come from the table.
    events->StartEvent(110, 2, 2, 9);
    EXPECT_EQ(events->runningEvent->Number, 110);
    // Through the table, 110 takes no param, so the 9 is dropped.
    EXPECT_EQ(events->runningEvent->Param, 0);
}

}  // namespace
