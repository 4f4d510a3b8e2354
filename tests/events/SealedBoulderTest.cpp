// The sealed boulders: their tests against the party, and one boulder run to each end.
#include <algorithm>
#include <string>
#include <vector>

#include "events/EventTexts.h"
#include "events/system/Seals.h"
#include "events/system/SystemEvents.h"
#include "tables/CItemDatabase.h"
#include "tests/events/EventWorld.h"

namespace {

// The twelve event flags that CountShadowsBeaten reads; a flag counts when it holds 2.
constexpr int kShadowFlags[] = {134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023};

class SealedBoulders : public eventtest::EventWorld {
public:
    void SetUp() override
    {
        EventWorld::SetUp();
        // ItemStock is static, so it is cleared on both sides to keep counts from leaking between
        // tests.
        ItemStock::Clear();
    }
    void TearDown() override
    {
        ItemStock::Clear();
        EventWorld::TearDown();
    }
    // Both ranges are inclusive.
    void Recruit(int from, int to)
    {
        for (int c = from; c <= to; ++c) roster->words[Word::recruitedFlags + c] = 1;
    }
    void Obtain(int from, int to)
    {
        for (int item = from; item <= to; ++item) ItemStock::obtained[item] = 1;
    }
    // Runs a boulder with decide pressed on every frame; the result, the line it showed and
    // the phase and frame it ended on.
    struct Run {
        int result;
        std::string line;
        int phase;
        int frame;
    };
    Run RunBoulder(int param)
    {
        // Each run builds a fresh boulder at 10,10. Decide is pressed as a new press on every
        // call, up to 200 calls.
        CEvent13 boulder(events.get(), 10, 10, 13, param);
        Run run = {0, "", 0, 0};
        for (int call = 0; call < 200 && run.result == 0; ++call) {
            Hold(0);
            Hold(PAD_INPUT_1);
            run.result = boulder.Update();
        }
        run.line = boulder.Text;
        run.phase = boulder.Phase;
        run.frame = boulder.Frame;
        return run;
    }
};

TEST_F(SealedBoulders, CarvedLineThenTheTestOpensOrTurnsAway)
{
    // This boulder is only checked for its trigger and symbol; the runs build their own.
    CEvent13 boulder(events.get(), 10, 10, 13, 500);
    EXPECT_EQ(boulder.Trigger, 3);
    EXPECT_EQ(boulder.Symbol, 14);
    roster->Set64(Word::money, 9999);
    // With money at 9999 the boulder turns away: result 1, phase 20, frame 10, showing its carved
    // line.
    Run shut = RunBoulder(500);
    EXPECT_EQ(shut.result, 1);
    EXPECT_EQ(shut.phase, 20);
    EXPECT_EQ(shut.frame, 10);
    EXPECT_EQ(shut.line, GetEventText(TEXT_SEAL_500));

    roster->Set64(Word::money, 10000);
    std::vector<int> flags(events->eventFlags, events->eventFlags + kEventFlags);
    std::vector<int32_t> words(roster->words, roster->words + Word::count);
    Run open = RunBoulder(500);
    // 10000 money is enough. The boulder opens with result 2 at phase 100, frame 50.
    EXPECT_EQ(open.result, 2);
    EXPECT_EQ(open.phase, 100);
    EXPECT_EQ(open.frame, 50);
    // Opening spends and records nothing.
    EXPECT_TRUE(std::equal(flags.begin(), flags.end(), events->eventFlags));
    EXPECT_TRUE(std::equal(words.begin(), words.end(), roster->words));
}

TEST_F(SealedBoulders, DecideIsReadFromTheEighthFrameOfTheLine)
{
    roster->Set64(Word::money, 10000);
    CEvent13 boulder(events.get(), 10, 10, 13, 500);
    // 27 calls return 0 even with decide pressed. The line's phase 10 starts after 20 calls, and
    // its first seven frames ignore decide.
    for (int call = 1; call <= 20 + 7; ++call) {
        Hold(0);
        Hold(PAD_INPUT_1);
        ASSERT_EQ(boulder.Update(), 0);
    }
    EXPECT_EQ(boulder.Phase, 10);
    Hold(0);
    Hold(PAD_INPUT_1);
    // The 28th call reads decide and opens the boulder.
    boulder.Update();
    EXPECT_EQ(boulder.Phase, 100);
}

TEST_F(SealedBoulders, SwitchBouldersSpeakOfTheirSwitchOnlyOnceWorked)
{
    // With flag 1140 at 1 the switch is not counted as worked, so the fallback line shows. At 2
    // the boulder opens with the switch line.
    events->eventFlags[1140] = 1;
    Run shut = RunBoulder(2011);
    EXPECT_EQ(shut.result, 1);
    EXPECT_EQ(shut.line, GetEventText(TEXT_SEAL_FALLBACK));
    EXPECT_EQ(shut.phase, 20);
    EXPECT_EQ(shut.frame, 10);

    events->eventFlags[1140] = 2;
    Run open = RunBoulder(2011);
    EXPECT_EQ(open.result, 2);
    EXPECT_EQ(open.line, GetEventText(TEXT_SEAL_SWITCH_FLOOR11));
    EXPECT_EQ(open.phase, 100);
    EXPECT_EQ(open.frame, 50);

    // Param 0 has no seal and gets the fallback line.
    Run unknown = RunBoulder(0);
    EXPECT_EQ(unknown.result, 1);
    EXPECT_EQ(unknown.line, GetEventText(TEXT_SEAL_FALLBACK));
}

TEST_F(SealedBoulders, CompanionSealsCountTheirOwnRanges)
{
    // 2004 and 5000 count the marks of records 0..99, the scratch record 99 among them (the scene
    // loop marks it on every frame); 2010 counts those of 0..63.
    struct Span {
        int from, to;
    };
    struct Case {
        const char* what;
        std::vector<Span> marked;
        bool opens2004, opens5000, opens2010;
    };
    const Case cases[] = {
        {"44 companions and the scratch record", {{1, 44}, {99, 99}}, false, false, false},
        {"45 companions and the scratch record", {{1, 45}, {99, 99}}, true, false, false},
        {"45 companions alone", {{1, 45}}, false, false, false},
        {"record 0, 44 companions and the scratch record", {{0, 44}, {99, 99}}, true, false, false},
        {"46 companions and the scratch record", {{1, 46}, {99, 99}}, true, false, false},
        {"47 companions and the scratch record", {{1, 47}, {99, 99}}, true, true, false},
        {"47 companions alone", {{1, 47}}, true, false, false},
        {"48 companions alone", {{1, 48}}, true, true, true},
        {"45 companions, records 64 and 65 and the scratch record", {{1, 45}, {64, 65}, {99, 99}}, true, true, false},
        {"40 companions and records 57..63", {{1, 40}, {57, 63}}, true, false, false},
        {"41 companions and records 57..63", {{1, 41}, {57, 63}}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All records 0 to 99 are cleared each case, so only the listed spans are marked.
        for (int record = 0; record <= 99; ++record) roster->words[Word::recruitedFlags + record] = 0;
        for (const Span& span : c.marked) Recruit(span.from, span.to);
        // 2004 needs 46 marks in 0 to 99: 45 fail and 46 pass. 5000 needs 48 in 0 to 99, and 2010
        // needs 48 in 0 to 63. For example, 41 companions plus records 57 to 63 make 48.
        EXPECT_EQ(SealHolds(*events, *roster, 2004), c.opens2004);
        EXPECT_EQ(SealHolds(*events, *roster, 5000), c.opens5000);
        EXPECT_EQ(SealHolds(*events, *roster, 2010), c.opens2010);
    }
}

TEST_F(SealedBoulders, ShadowSealsCountTheTwelveRematches)
{
    for (int i = 0; i < 11; ++i) events->eventFlags[kShadowFlags[i]] = 2;
    events->eventFlags[kShadowFlags[11]] = 1;
    // With eleven flags at 2 and one at 1, the count is 11. 2009 already holds, and 2005 needs all
    // twelve.
    EXPECT_EQ(CountShadowsBeaten(*events), 11);
    EXPECT_FALSE(SealHolds(*events, *roster, 2005));
    EXPECT_TRUE(SealHolds(*events, *roster, 2009));
    events->eventFlags[kShadowFlags[11]] = 2;
    EXPECT_TRUE(SealHolds(*events, *roster, 2005));
    EXPECT_EQ(RunBoulder(2005).result, 2);
}

TEST_F(SealedBoulders, CountingSealsCountExactlyTheirRanges)
{
    // Obtained just outside the range counts for nothing.
    Obtain(499, 499);
    Obtain(600, 600);
    Obtain(500, 534);
    // Only items 500 to 599 count. 499 and 600 add nothing, 35 in range fail and 36 pass.
    EXPECT_FALSE(SealHolds(*events, *roster, 600));
    Obtain(599, 599);
    EXPECT_TRUE(SealHolds(*events, *roster, 600));

    Obtain(199, 199);
    Obtain(400, 400);
    Obtain(200, 314);
    // Items 200 to 399 count: 115 fail and 116 pass.
    EXPECT_FALSE(SealHolds(*events, *roster, 2017));
    Obtain(399, 399);
    EXPECT_TRUE(SealHolds(*events, *roster, 2017));

    for (int i = 0; i < 23; ++i) roster->words[Word::achievementStates + i] = 2;
    roster->words[Word::achievementStates + 23] = 1;  // revealed, not earned
    // 23 earned achievements fail. Earning entry 199 makes 24 and passes, so the range reaches
    // 199.
    EXPECT_FALSE(SealHolds(*events, *roster, 700));
    roster->words[Word::achievementStates + 199] = 2;
    EXPECT_TRUE(SealHolds(*events, *roster, 700));
}

TEST_F(SealedBoulders, SingleConditionSeals)
{
    struct Case {
        int param;
        int64_t below;
        int64_t at;
        // Captureless lambdas convert to this plain function pointer. Each one writes the single
        // value its seal reads.
        void (*set)(SealedBoulders&, int64_t);
    };
    const Case cases[] = {
        {400, 299, 300, [](SealedBoulders& w, int64_t v) { w.roster->words[Word::battlesWon] = int32_t(v); }},
        {2001, 239999, 240000, [](SealedBoulders& w, int64_t v) { w.roster->Set64(Word::money, v); }},
        {1500, 87, 88, [](SealedBoulders& w, int64_t v) { w.roster->words[Word::itemsCrafted] = int32_t(v); }},
        {4702, 39, 40, [](SealedBoulders&, int64_t v) { ItemStock::count[861] = int32_t(v); }},
        {4802, 6, 7, [](SealedBoulders&, int64_t v) { ItemStock::count[861] = int32_t(v); }},
        {2003, 0, 1, [](SealedBoulders& w, int64_t v) { w.events->eventFlags[2014] = int(v); }},
        {1200, 1, 2, [](SealedBoulders& w, int64_t v) { w.events->eventFlags[1216] = int(v); }},
        {1300, 0, 1, [](SealedBoulders&, int64_t v) { ItemStock::obtained[850] = int32_t(v); }},
        {1501, 0, 1, [](SealedBoulders&, int64_t v) { ItemStock::obtained[851] = int32_t(v); }},
        {501, 0, 1, [](SealedBoulders& w, int64_t v) { w.roster->words[Word::recruitedFlags + 10] = int32_t(v); }},
    };
    for (const Case& c : cases) {
        // Values set by earlier cases stay in place; each case only overwrites its own value,
        // first just below the threshold and then at it.
        c.set(*this, c.below);
        EXPECT_FALSE(SealHolds(*events, *roster, c.param)) << c.param;
        c.set(*this, c.at);
        EXPECT_TRUE(SealHolds(*events, *roster, c.param)) << c.param;
    }
    // Two characters, or four scrolls: all of them.
    roster->words[Word::recruitedFlags + 38] = 1;
    // 1204 needs both records 38 and 39, and 1301 needs one of each item from 846 to 849.
    EXPECT_FALSE(SealHolds(*events, *roster, 1204));
    roster->words[Word::recruitedFlags + 39] = 1;
    EXPECT_TRUE(SealHolds(*events, *roster, 1204));
    for (int item = 846; item <= 848; ++item) ItemStock::count[item] = 1;
    EXPECT_FALSE(SealHolds(*events, *roster, 1301));
    ItemStock::count[849] = 1;
    EXPECT_TRUE(SealHolds(*events, *roster, 1301));
    EXPECT_FALSE(SealHolds(*events, *roster, 0));
}

}  // namespace
