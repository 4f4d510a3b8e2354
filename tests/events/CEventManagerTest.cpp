// The flag batches the core relies on and the start of an event without a class.
#include <gtest/gtest.h>

#include <memory>

#include "KitTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"

namespace {

class EventManager : public ::testing::Test {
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
    int Armed() const
    {
        int n = 0;
        for (int flag : events->eventFlags) n += flag == 1 ? 1 : 0;
        return n;
    }
    std::unique_ptr<CEventManager> events;
};

TEST_F(EventManager, NewGameBatchArmsItsHundredAndEighteenFlags)
{
    events->ArmNewGameFlags();
    EXPECT_EQ(Armed(), 118);
    const int armed[] = {0, 29, 37, 46, 47, 100, 110, 119, 131, 182, 199, 200, 219, 286, 299, 301, 326, 383, 399};
    for (int n : armed) EXPECT_EQ(events->eventFlags[n], 1) << n;
    const int untouched[] = {38, 45, 48, 53, 101, 116, 120, 181, 213, 285, 300, 321, 382, 400};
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
        for (int& flag : events->eventFlags) flag = 5;
        events->eventFlags[2014] = c.flag2014;
        events->ArmLateFloorFlags();
        EXPECT_EQ(events->eventFlags[53], 2);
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

TEST_F(EventManager, StartingANumberWithoutAClassLeavesNoRunningEvent)
{
    events->runningEvent = new CEvent();
    events->StartEvent(22, 1, 2, 0);
    EXPECT_EQ(events->runningEvent, nullptr);
    events->PlaceEvent(36, 1, 2, 0);
    for (CEvent* slot : events->placedEvents) EXPECT_EQ(slot, nullptr);
}

TEST_F(EventManager, AFreshEventHoldsLineFeedsAndNothingLoaded)
{
    CEvent event;
    EXPECT_EQ(event.Text[0], 10);
    EXPECT_EQ(event.Text[999], 10);
    EXPECT_EQ(event.Phase, 0);
    EXPECT_EQ(event.Frame, 0);
    EXPECT_EQ(event.Images[127], 0);
    EXPECT_EQ(event.Update(), 0);
}

}  // namespace
