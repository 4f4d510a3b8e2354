// Floor 15's events 1510..1512: every class run to its end with its battle, the records written
// after each (the party's level for the guardian and Pc44, 100 for the rematch), and the seal
// given only when none is held.
#include <cstring>

#include "events/EventClasses.h"
#include "events/story/1500/Story1500.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::ScriptDriver;

using Floor15Events = storytest::StoryEventsOn<15>;

// Each case arms its event, gives the four party members levels 10, 20, 30 and 40, runs with skip
// on until the battle starts, wins it, then runs on to the end and checks the end phase, the flag
// and the record for the boss.
TEST_F(Floor15Events, EveryClassRunsToItsEndAndRecordsItsBattle)
{
    struct Case {
        int number;
        int param;
        // The enemy expected in saved slot 1, and the defeat-count entry checked after the win.
        int boss;
        int music;
        int endPhase;
        int record;  // -1: the party's average level
    };
    const Case cases[] = {
        {1510, 62, 9150, 210, 170, -1},
        {1511, 66, 9151, 220, 330, -1},
        {1512, 128, 9308, 210, 20, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        // Four different levels make the average (25) differ from every single level and from the
        // rematch's fixed 100.
        for (int ch = 1; ch <= 4; ++ch) roster->records[ch]->level = 10 * ch;
        // Seeded with 1 so that a record the event never writes fails the check instead of
        // matching by chance.
        roster->words[Word::DefeatCounts + c.boss] = 1;
        ScriptDriver run = Start(c.number, c.param);
        EXPECT_EQ(Running().Param, c.param);
        run.skip = true;
        run.Run(8000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->savedEnemies[1], c.boss);
        EXPECT_EQ(system->currentBgm, c.music);
        WinBattle();
        run.Run(8000);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(c.number), 2);
        EXPECT_EQ(roster->words[Word::DefeatCounts + c.boss], c.record < 0 ? 25 : c.record);  // (10+20+30+40)/4
        // The finished event is deleted and the pointer cleared before the next case starts its
        // own.
        DeleteEvent(events->runningEvent);
        events->runningEvent = nullptr;
    }
    // Checked once after all three runs, so it passes whichever of them recruits Pc44.
    EXPECT_EQ(roster->words[Word::recruitedFlags + 44], 1);
}

// The seal is item 851; a held count of 3 must come through the run untouched.
TEST_F(Floor15Events, TheGuardianGivesTheSealOnlyWhenNoneIsHeld)
{
    for (int held : {0, 3}) {
        SCOPED_TRACE(held);
        events->eventFlags[1510] = 1;
        ItemStock::count[851] = held;
        // Cleared first, so a 1 afterwards can only come from this run's give.
        ItemStock::obtained[851] = 0;
        ScriptDriver run = Start(1510, 62);
        EXPECT_EQ(RunToEnd(run), 1);
        // With none held the count becomes 1 and obtained 1; with 3 held the count stays 3 and
        // obtained stays 0.
        EXPECT_EQ(ItemStock::count[851], held > 0 ? held : 1);
        EXPECT_EQ(ItemStock::obtained[851], held > 0 ? 0 : 1);
        EXPECT_EQ(run.Flag(1510), 2);
        DeleteEvent(events->runningEvent);
        events->runningEvent = nullptr;
    }
}

}  // namespace
