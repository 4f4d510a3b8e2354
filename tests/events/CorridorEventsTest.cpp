// The endless corridor's events: the buff lights, the shadow, the exchange counter, the pick-ups,
// the two ward services and the sealed-item altars.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"
#include "tests/events/EventWorld.h"

namespace {

// Distinct handles for the four sound effects, so Sounds can name each PlaySoundMem call in the
// log.
constexpr int kSeSelect = 3001;
constexpr int kSeDecide = 3002;
constexpr int kSeCancel = 3003;
constexpr int kSeError = 3004;

// Input held on one call of Update: the phase it is made in and the frame that call will see.
struct PadPress {
    // Phase and frame are matched against the event's Phase and Frame + 1 before the call, and
    // bits is what gets held on that call.
    int phase;
    int frame;
    int bits;
};

class CorridorEvents : public eventtest::EventWorld {
public:
    void SetUp() override
    {
        // Links the labyrinth, events, roster, battle and system objects to each other, then sets
        // endless mode on floor 10, below level 57, where lights report vanishing.
        EventWorld::SetUp();
        labyrinth->events = events.get();
        labyrinth->roster = roster.get();
        labyrinth->battle = battle.get();
        roster->system = system.get();
        battle->labyrinth = labyrinth.get();
        labyrinth->EndlessMode = 1;
        labyrinth->Floor = 10;
        system->seSelect = kSeSelect;
        system->seDecide = kSeDecide;
        system->seCancel = kSeCancel;
        system->seError = kSeError;
        // ItemStock is static, so it is cleared on both sides of each test.
        ItemStock::Clear();
    }
    void TearDown() override
    {
        ItemStock::Clear();
        EventWorld::TearDown();
    }

    // One frame of the scene loop for an event: input, the scene timer, Update.
    int Step(CEvent& e, int bits)
    {
        Hold(bits);
        // The scene timer advances by one on every step, alongside the held input.
        system->sceneTimer += 1;
        return e.Update();
    }
    // Runs the event until it returns something other than 0, holding the presses on their
    // frames; calls counts the frames.
    int Run(CEvent& e, const std::vector<PadPress>& presses, int* calls = nullptr, int limit = 3000)
    {
        // The limit, 3000 by default, keeps a stalled event from hanging the test; a later
        // matching press overrides an earlier one on the same frame.
        int result = 0;
        int n = 0;
        while (result == 0 && n < limit) {
            int bits = 0;
            for (const PadPress& p : presses) {
                if (p.phase == e.Phase && p.frame == e.Frame + 1) bits = p.bits;
            }
            result = Step(e, bits);
            ++n;
        }
        if (calls != nullptr) *calls = n;
        return result;
    }
    // The sounds of the log by name.
    static std::vector<std::string> Sounds(const std::vector<std::string>& log)
    {
        // The handle is parsed from the text after PlaySoundMem(; an unknown handle keeps its
        // whole log line, so a stray sound stays visible in a failed comparison.
        std::vector<std::string> out;
        for (const std::string& line : coretest::Only(log, {"PlaySoundMem"})) {
            int handle = 0;
            sscanf(line.c_str(), "PlaySoundMem(%d", &handle);
            out.push_back(handle == kSeSelect   ? "select"
                          : handle == kSeDecide ? "decide"
                          : handle == kSeCancel ? "cancel"
                          : handle == kSeError  ? "error"
                                              : line);
        }
        return out;
    }
    // True if any drawn text row in the log, as paired by Rows, equals text exactly.
    bool Drew(const std::vector<std::string>& log, const std::string& text)
    {
        for (const auto& row : Rows(log)) {
            if (row.second == text) return true;
        }
        return false;
    }
    int CountPlaced(int number) const
    {
        int n = 0;
        for (const CEvent* e : events->placedEvents) n += e != nullptr && e->Number == number;
        return n;
    }
    // A formation member with its MP and TP and their maxima.
    void Member(int slot, int character, int64_t mp, int64_t tp)
    {
        // Maximum MP is 250 and maximum TP is 50, so a 40 percent restore gives 100 MP or 20 TP.
        roster->words[Word::PartyFormation + slot] = character;
        CRosterRecord* r = roster->records[character];
        r->stats[StatMaxMp] = 250;
        r->stats[StatMaxTp] = 50;
        r->mp = mp;
        r->tp = tp;
    }
};

// ---- Buff light

TEST_F(CorridorEvents, ABuffLightTakenWritesItsKindAndPutsEveryLightOut)
{
    struct Case {
        int param;
        int kind;  // -1: none written
        int floors;
        int value;
        const char* line;
    };
    const Case cases[] = {
        {22315, 5, 2, 15, "戦闘後のアイテムドロップ率が15％上昇するようだ。"},
        {13105, 0, 3, 5, "味方全員の攻撃と防御が5％上昇するようだ。"},
        {30023, 6, 2, 3, "戦闘終了時に味方全員のＭＰが3回復するようになるようだ。"},
        {40330, 7, 3, 30, "30％の確率で戦闘終了時のTP消費を無効化できるようだ。"},
        {70245, 8, 2, 45, "エンカウント率の上昇度合が45％抑制されるようだ。"},
        {10415, -1, 0, 0, nullptr},  // a hundreds digit outside 1..3 stores nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        // Every buff is preset to 4 floors and value 30, so the one kind written stands out from
        // the eight left alone.
        for (FloorBuff& b : labyrinth->FloorBuffs) b = FloorBuff{4, 30};
        // Three lights and one counter event are placed; taking the light must remove all three
        // lights but keep the counter.
        events->PlaceEvent(25, 58, 58, c.param);
        events->PlaceEvent(25, 58, 62, 50040);
        events->PlaceEvent(25, 62, 58, 60010);
        events->PlaceEvent(27, 60, 60, 0);
        // The light being run is built separately from the one placed at the same cell.
        CEvent25 light(events.get(), 58, 58, 25, c.param);
        EXPECT_EQ(light.Symbol, 53);
        system->yesNoCursor = 0;
        KitTest_SetRecording(true);
        // The offer opens on No: left moves to Yes before decide.
        EXPECT_EQ(Run(light, {{10, 10, PAD_INPUT_LEFT}, {10, 12, PAD_INPUT_1}, {30, 10, PAD_INPUT_1}}), 1);
        const std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        // It finishes at frame 20 of phase 40, after decide on frame 10 of phase 30.
        EXPECT_EQ(light.Phase, 40);
        EXPECT_EQ(light.Frame, 20);
        EXPECT_EQ(CountPlaced(25), 0);
        EXPECT_EQ(CountPlaced(27), 1);
        // Only kind c.kind changes; for 10415 no k matches -1, so all nine kinds keep 4 and 30.
        for (int k = 0; k <= 8; ++k) {
            const bool written = k == c.kind;
            EXPECT_EQ(labyrinth->FloorBuffs[k].floorsLeft, written ? c.floors : 4) << k;
            EXPECT_EQ(labyrinth->FloorBuffs[k].value, written ? c.value : 30) << k;
        }
        if (c.line != nullptr) {
            EXPECT_TRUE(Drew(log, c.line));
        }
        EXPECT_TRUE(Drew(log, "この光に触りますか？"));
        EXPECT_TRUE(Drew(log, GetEventText(TEXT_LIGHT_TAKEN)));
        // Deletes the placed events so the next case starts from an empty table.
        for (CEvent*& slot : events->placedEvents) {
            DeleteEvent(slot);
            slot = nullptr;
        }
    }
    char floors[64];
    // The offer for 22315 names its 2 floors in its text.
    snprintf(floors, sizeof floors, "この光に触れると、以後%d階層の間", 2);
    CEvent25 again(events.get(), 58, 58, 25, 22315);
    KitTest_SetRecording(true);
    Run(again, {{10, 10, PAD_INPUT_LEFT}, {10, 12, PAD_INPUT_1}, {30, 10, PAD_INPUT_1}});
    EXPECT_TRUE(Drew(KitTest_TakeLog(), floors));
    KitTest_SetRecording(false);
}

TEST_F(CorridorEvents, RestoringLightsFillMpOrTpOfEveryFormationMemberUpToTheMaximum)
{
    struct Case {
        int param;
        bool tp;
    };
    // 50040 restores MP and 60040 restores TP; neither writes a floor buff, so all stay 0.
    for (const Case& c : {Case{50040, false}, Case{60040, true}}) {
        SCOPED_TRACE(c.param);
        Member(0, 10, 30, 10);
        Member(5, 11, 240, 45);  // a reserve member is restored too
        Member(2, 0, 0, 0);      // an empty slot is passed over
        CEvent25 light(events.get(), 58, 58, 25, c.param);
        system->yesNoCursor = 0;
        EXPECT_EQ(Run(light, {{10, 10, PAD_INPUT_LEFT}, {10, 12, PAD_INPUT_1}, {30, 10, PAD_INPUT_1}}), 1);
        if (c.tp) {
            EXPECT_EQ(roster->records[10]->tp, 30);  // 10 + 50 x 40 / 100
            EXPECT_EQ(roster->records[11]->tp, 50);
            EXPECT_EQ(roster->records[10]->mp, 30);
        } else {
            // 30 + 100 = 130 MP; 240 + 100 is held at the maximum of 250, as TP 45 + 20 is held at
            // 50.
            EXPECT_EQ(roster->records[10]->mp, 130);
            EXPECT_EQ(roster->records[11]->mp, 250);
            EXPECT_EQ(roster->records[10]->tp, 10);
        }
        for (int k = 0; k <= 8; ++k) EXPECT_EQ(labyrinth->FloorBuffs[k].floorsLeft, 0) << k;
    }
}

TEST_F(CorridorEvents, DecliningALightLeavesItInPlaceAndDeepLightsVanishSilently)
{
    events->PlaceEvent(25, 58, 58, 22315);
    for (int bits : {PAD_INPUT_2, PAD_INPUT_1}) {  // cancel, and decide with the cursor on No
        Member(0, 10, 30, 10);
        CEvent25 light(events.get(), 58, 58, 25, 50040);
        system->yesNoCursor = 0;
        int calls = 0;
        // Either press on the prompt's tenth frame ends the event with 1 after 30 calls and leaves
        // the cursor on No, 1.
        EXPECT_EQ(Run(light, {{10, 10, bits}}, &calls), 1);
        EXPECT_EQ(calls, 20 + 10);
        EXPECT_EQ(system->yesNoCursor, 1);
        // The placed 22315 light is still there, and neither MP nor the kind 5 buff changed.
        EXPECT_EQ(CountPlaced(25), 1);
        EXPECT_EQ(roster->records[10]->mp, 30);
        EXPECT_EQ(labyrinth->FloorBuffs[5].floorsLeft, 0);
    }

    // From level 57 the light still works, but says it vanished.
    labyrinth->Floor = 57;
    CEvent25 deep(events.get(), 58, 58, 25, 22315);
    KitTest_SetRecording(true);
    EXPECT_EQ(Run(deep, {{10, 10, PAD_INPUT_LEFT}, {10, 12, PAD_INPUT_1}, {30, 10, PAD_INPUT_1}}), 1);
    const std::vector<std::string> log = KitTest_TakeLog();
    KitTest_SetRecording(false);
    EXPECT_TRUE(Drew(log, GetEventText(TEXT_LIGHT_VANISHED)));
    EXPECT_FALSE(Drew(log, GetEventText(TEXT_LIGHT_TAKEN)));
    // The deep light still stores value 15 for kind 5.
    EXPECT_EQ(labyrinth->FloorBuffs[5].value, 15);
}

// ---- Pick-ups

TEST_F(CorridorEvents, PickUpsAddTheirGainOnlyOnTheLastFrame)
{
    // counter points to the CLabyrinth member each pick-up adds to, so one loop checks all three.
    struct Case {
        int number;
        int param;
        int symbol;
        int CLabyrinth::*counter;
        int gain;
        const char* banner;
    };
    const Case cases[] = {
        {28, 55, 32, &CLabyrinth::CorridorSteps, 55, "七星の護りを55手に入れた！"},
        {29, 100, 33, &CLabyrinth::CorridorTokens, 100, "七星の残滓を100手に入れた！"},
        {92, 7, 27, &CLabyrinth::CorridorKeys, 1, "無限の鍵を手に入れた！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        (*labyrinth).*c.counter = 3;
        // Each pick-up starts through StartEvent and becomes the running event.
        events->StartEvent(c.number, 5, 5, c.param);
        CEvent& e = *events->runningEvent;
        EXPECT_EQ(e.Symbol, c.symbol);
        EXPECT_EQ(e.Trigger, 1);
        // Decide in the flash and early in the banner does nothing.
        const std::vector<PadPress> presses = {{10, 8, PAD_INPUT_1}, {20, 30, PAD_INPUT_1}, {20, 119, PAD_INPUT_1},
                                            {30, 5, PAD_INPUT_1}, {30, 10, PAD_INPUT_1}, {40, 5, PAD_INPUT_1}};
        KitTest_SetRecording(true);
        int result = 0;
        int calls = 0;
        int changedPhase = -1;
        int changedFrame = -1;
        // Records the phase and frame at which the counter first leaves 3, to show that the gain
        // lands only at the end.
        while (result == 0 && calls < 400) {
            int bits = 0;
            for (const PadPress& p : presses) {
                if (p.phase == e.Phase && p.frame == e.Frame + 1) bits = p.bits;
            }
            result = Step(e, bits);
            ++calls;
            if (changedPhase < 0 && (*labyrinth).*c.counter != 3) {
                changedPhase = e.Phase;
                changedFrame = e.Frame;
            }
        }
        const std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        EXPECT_EQ(result, 2);
        // The run takes 20 + 8 + 120 + 10 + 10 + 20 = 188 calls and ends at frame 20 of phase 50,
        // the same point where the counter changes.
        EXPECT_EQ(calls, 20 + 8 + 120 + 10 + 10 + 20);
        // The key pick-up adds 1 whatever its param of 7.
        EXPECT_EQ((*labyrinth).*c.counter, 3 + c.gain);
        EXPECT_EQ(changedPhase, 50);
        EXPECT_EQ(changedFrame, 20);
        EXPECT_TRUE(Drew(log, c.banner));
        // The flash peaks at frame 60 of its phase: 8 x 59 and 960 - 8 x 60 act as 255.
        EXPECT_GE(coretest::Find(log, "SetDrawBlendMode(2, 255)"), 0);
    }
}

// ---- Ward services

TEST_F(CorridorEvents, TheWardTradeTakesWardsFirstThenBattleWards)
{
    struct Case {
        int param;
        int steps, bonus;
        int stepsAfter, bonusAfter, tokensGained;
        int result;
    };
    // In the first row 40 wards are taken, all 30 CorridorSteps and then 10 of the 15 bonus, and
    // 80 tokens are added; the third row takes 60 of the 70 steps and leaves the 4 bonus
    // untouched.
    const Case cases[] = {
        {2040, 30, 15, 0, 5, 80, 2},
        {3025, 25, 0, 0, 0, 75, 2},   // exactly enough
        {2060, 70, 4, 10, 4, 120, 2},
        {2025, 10, 5, 10, 5, 0, 2},   // short: the notice, nothing taken, the trade goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param * 1000 + c.steps);
        labyrinth->CorridorSteps = c.steps;
        labyrinth->CorridorBonusSteps = c.bonus;
        labyrinth->CorridorTokens = 7;
        // The prompt opens with the cursor on 1; left on frame 10 and decide on frame 12 accept.
        system->yesNoCursor = 1;
        CEvent99 trade(events.get(), 5, 5, 99, c.param);
        EXPECT_EQ(trade.Symbol, 34);
        std::vector<int> phases;
        KitTest_SetRecording(true);
        const int result = Run(trade, {{10, 10, PAD_INPUT_LEFT}, {10, 12, PAD_INPUT_1}, {40, 10, PAD_INPUT_1},
                                       {100, 10, PAD_INPUT_1}});
        const std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(labyrinth->CorridorSteps, c.stepsAfter);
        EXPECT_EQ(labyrinth->CorridorBonusSteps, c.bonusAfter);
        EXPECT_EQ(labyrinth->CorridorTokens, 7 + c.tokensGained);
        // The short notice appears only in the row that gains nothing, and no row plays a sound.
        EXPECT_EQ(Drew(log, GetEventText(TEXT_TRADE_SHORT)), c.tokensGained == 0);
        EXPECT_TRUE(Sounds(log).empty());
    }
}

TEST_F(CorridorEvents, TheWardLightTakesAFifthAndShowsOnlyFloorCellsOfItsSquare)
{
    struct Case {
        int steps;
        int after;
    };
    // The light takes a fifth of CorridorSteps, rounded down: 14 loses 2, 5 loses 1 and 4 loses 0;
    // the bonus of 9 is never touched.
    for (const Case& c : {Case{14, 12}, Case{4, 4}, Case{5, 4}}) {
        SCOPED_TRACE(c.steps);
        std::memset(labyrinth->TerrainGrid, 0, sizeof labyrinth->TerrainGrid);
        std::memset(labyrinth->AutomapGrid, 0, sizeof labyrinth->AutomapGrid);
        // Inside 40..79 every third diagonal is rock, so marked cells can be told from the
        // square's rock cells.
        for (int x = 40; x < 80; ++x) {
            for (int y = 40; y < 80; ++y) labyrinth->TerrainGrid[x][y] = (x + y) % 3 != 0 ? CELL_PASSAGE : CELL_ROCK;
        }
        labyrinth->PosX = 60;
        labyrinth->PosY = 61;
        labyrinth->CorridorSteps = c.steps;
        labyrinth->CorridorBonusSteps = 9;
        CEvent98 light(events.get(), 60, 61, 98);
        system->yesNoCursor = 0;  // the services keep what the last prompt left
        EXPECT_EQ(Run(light, {{10, 10, PAD_INPUT_1}, {40, 10, PAD_INPUT_1}}), 2);
        EXPECT_EQ(labyrinth->CorridorSteps, c.after);
        EXPECT_EQ(labyrinth->CorridorBonusSteps, 9);
        int known = 0;
        for (int x = 0; x < kFloorSize; ++x) {
            for (int y = 0; y < kFloorSize; ++y) {
                // The square is 17 by 17, from 8 cells left of and above the player at 60, 61 to 8
                // cells right of and below; only non-rock cells in it become known.
                const bool inside = x >= 52 && x <= 68 && y >= 53 && y <= 69;
                const int expected = inside && labyrinth->TerrainGrid[x][y] != CELL_ROCK ? 1 : 0;
                ASSERT_EQ(labyrinth->AutomapGrid[x][y], expected) << x << "," << y;
                known += expected;
            }
        }
        // Two of every three cells in the square are passage, well over half of its 289.
        EXPECT_GT(known, 17 * 17 / 2);
    }

    // Near a corner the square is cut to the grid and nothing outside it is touched.
    for (auto& column : labyrinth->TerrainGrid) {
        for (int& cell : column) cell = CELL_PASSAGE;
    }
    std::memset(labyrinth->AutomapGrid, 0, sizeof labyrinth->AutomapGrid);
    std::memset(labyrinth->DecorationGrid, 0, sizeof labyrinth->DecorationGrid);
    // At 3, 124 the columns run only from 0 to 11, twelve of them, and the test expects twelve
    // rows as well.
    labyrinth->PosX = 3;
    labyrinth->PosY = 124;
    CEvent98 corner(events.get(), 3, 124, 98);
    EXPECT_EQ(Run(corner, {{10, 10, PAD_INPUT_1}, {40, 10, PAD_INPUT_1}}), 2);
    int known = 0;
    for (auto& column : labyrinth->AutomapGrid) {
        for (int cell : column) known += cell;
    }
    EXPECT_EQ(known, 12 * 12);
    // The decoration grid, zeroed first, stays all zero.
    for (auto& column : labyrinth->DecorationGrid) {
        for (int cell : column) ASSERT_EQ(cell, 0);
    }
}

TEST_F(CorridorEvents, DecliningAServiceChangesNothing)
{
    for (int number : {98, 99}) {
        SCOPED_TRACE(number);
        labyrinth->CorridorSteps = 40;
        labyrinth->CorridorBonusSteps = 10;
        labyrinth->CorridorTokens = 3;
        std::memset(labyrinth->AutomapGrid, 0, sizeof labyrinth->AutomapGrid);
        // Both services start through StartEvent with param 2030, and cancel on the prompt's tenth
        // frame ends them with 1 after 30 calls.
        events->StartEvent(number, 60, 60, 2030);
        system->yesNoCursor = 0;
        int calls = 0;
        EXPECT_EQ(Run(*events->runningEvent, {{10, 10, PAD_INPUT_2}}, &calls), 1);
        EXPECT_EQ(calls, 20 + 10);
        EXPECT_EQ(labyrinth->CorridorSteps, 40);
        EXPECT_EQ(labyrinth->CorridorBonusSteps, 10);
        EXPECT_EQ(labyrinth->CorridorTokens, 3);
        int known = 0;
        for (auto& column : labyrinth->AutomapGrid) {
            for (int cell : column) known += cell;
        }
        EXPECT_EQ(known, 0);
    }
}

// ---- Sealed-item altars

class Altars : public CorridorEvents {
public:
    // Queues the draws of one treasure lottery of the tier: zeros for every pick, then the ticket.
    void QueueLottery(int tier, int ticket)
    {
        // Runs one real lottery of the tier on the current floor only to count its GetRand calls.
        // It then queues that many minus one zeros followed by ticket, so the next lottery of that
        // tier ends on ticket. This holds only while each lottery of a tier on a floor makes the
        // same number of draws.
        KitTest_SetRecording(true);
        labyrinth->DrawTreasure(labyrinth->Floor, tier);
        const size_t draws = coretest::Only(KitTest_TakeLog(), {"GetRand"}).size();
        KitTest_SetRecording(false);
        std::vector<int> values(draws - 1, 0);
        values.push_back(ticket);
        KitTest_QueueRand(values);
    }
    // Returns the last GetRand line, or an empty string when the log has none.
    static std::string LastDraw(const std::vector<std::string>& log)
    {
        const std::vector<std::string> draws = coretest::Only(log, {"GetRand"});
        return draws.empty() ? "" : draws.back();
    }
};

TEST_F(Altars, PayingOpensTheSealAndThePrizeIsCappedAt200)
{
    // Row 0 costs 80 here: all 50 steps, then 30 of the 40 bonus, and no key.
    labyrinth->CorridorSteps = 50;
    labyrinth->CorridorBonusSteps = 40;
    labyrinth->CorridorKeys = 2;
    ItemStock::count[862] = 195;
    CEvent95 altar(events.get(), 5, 5, 95, 0);
    EXPECT_EQ(altar.Symbol, 29);
    // Tier 3's last draw has range 303; ticket 55 yields item 862 with count 10, stored in Work[1]
    // and Work[2].
    QueueLottery(3, 55);
    KitTest_SetRecording(true);
    EXPECT_EQ(Run(altar, {{100, 10, PAD_INPUT_1}, {220, 10, PAD_INPUT_1}}), 2);
    const std::vector<std::string> log = KitTest_TakeLog();
    KitTest_SetRecording(false);
    EXPECT_EQ(labyrinth->CorridorSteps, 0);
    EXPECT_EQ(labyrinth->CorridorBonusSteps, 10);
    EXPECT_EQ(labyrinth->CorridorKeys, 2);
    EXPECT_EQ(LastDraw(log), "GetRand(303)=55");
    EXPECT_EQ(altar.Work[1], 862);
    EXPECT_EQ(altar.Work[2], 10);
    // 195 + 10 would be 205; the altar prize stops at 200, and the obtained mark is still set.
    EXPECT_EQ(ItemStock::count[862], 200);
    EXPECT_EQ(ItemStock::obtained[862], 1);
    char line[128];
    snprintf(line, sizeof line, "特殊アイテム「%s」を %d個 手に入れた！", items->name[862], 10);
    EXPECT_TRUE(Drew(log, line));
    EXPECT_TRUE(Sounds(log).empty());
    // The altar stops at frame 0 of phase 240, and it plays no sound along the way.
    EXPECT_EQ(altar.Phase, 240);
    EXPECT_EQ(altar.Frame, 0);
}

TEST_F(Altars, EachWayOfOpeningDrawsFromItsTier)
{
    struct Case {
        int number;
        int param;
        int row;
        int steps, bonus, keys;
        int stepsAfter, bonusAfter, keysAfter;
        std::string lastDraw;  // the lottery's last draw, its range giving the tier
    };
    const Case cases[] = {
        {96, 0, 0, 30, 10, 1, 0, 0, 1, "GetRand(369)="},        // tier 2, both counters used up
        {97, 0, 1, 19, 0, 1, 19, 0, 0, "GetRand(413)="},        // a key: tier 1, no wards
        {95, 0, 2, 50, 40, 1, 50, 40, 1, "GetRand(570)="},      // forced: tier 0, nothing paid
        {93, 1, 0, 400, 0, 3, 400, 0, 3, "GetRand(230)="},      // lucky: tier 5, nothing paid
        {94, 0, 1, 0, 0, 1, 0, 0, 0, "GetRand(332)="},          // tier 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number * 10 + c.row);
        labyrinth->CorridorSteps = c.steps;
        labyrinth->CorridorBonusSteps = c.bonus;
        labyrinth->CorridorKeys = c.keys;
        events->StartEvent(c.number, 5, 5, c.param);
        CEvent& altar = *events->runningEvent;
        std::vector<PadPress> presses;
        // The lucky altar with param 1 prompts in phase 500 and the others in phase 100; down
        // presses two frames apart reach the row, and the row-2 path is confirmed in phase 320
        // instead of 220.
        const int prompt = c.param != 0 ? 500 : 100;
        for (int i = 0; i < c.row; ++i) presses.push_back({prompt, 10 + 2 * i, PAD_INPUT_DOWN});
        presses.push_back({prompt, 10 + 2 * c.row, PAD_INPUT_1});
        presses.push_back({c.row == 2 ? 320 : 220, 10, PAD_INPUT_1});
        KitTest_SetRecording(true);
        EXPECT_EQ(Run(altar, presses), 2);
        const std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        EXPECT_EQ(labyrinth->CorridorSteps, c.stepsAfter);
        EXPECT_EQ(labyrinth->CorridorBonusSteps, c.bonusAfter);
        EXPECT_EQ(labyrinth->CorridorKeys, c.keysAfter);
        // The tier is read from the range of the lottery's last draw, matched as a prefix so that
        // the drawn value does not matter.
        EXPECT_EQ(LastDraw(log).rfind(c.lastDraw, 0), 0u) << LastDraw(log);
        // Every way of opening leaves the shake amplitude at 0.
        EXPECT_EQ(system->shakeAmplitude, 0);
    }
}

TEST_F(Altars, TheChoiceWrapsAndARefusedSealChangesNothing)
{
    labyrinth->CorridorSteps = 19;
    labyrinth->CorridorBonusSteps = 0;
    labyrinth->CorridorKeys = 0;
    CEvent97 altar(events.get(), 5, 5, 97, 0);
    EXPECT_EQ(altar.Symbol, 3);
    // 20 idle steps reach the prompt, phase 100, and 9 more bring it to its tenth frame for the
    // decide.
    for (int i = 0; i < 20; ++i) Step(altar, 0);
    ASSERT_EQ(altar.Phase, 100);
    for (int i = 0; i < 9; ++i) Step(altar, 0);
    KitTest_SetRecording(true);
    Step(altar, PAD_INPUT_1);  // row 0: 19 wards for a price of 20
    Step(altar, 0);
    // Up from row 0 wraps to row 3, the last of four rows, and down from row 3 wraps back to 0.
    Step(altar, PAD_INPUT_UP);
    EXPECT_EQ(altar.Work[0], 3);
    Step(altar, 0);
    Step(altar, PAD_INPUT_DOWN);
    EXPECT_EQ(altar.Work[0], 0);
    Step(altar, 0);
    Step(altar, PAD_INPUT_DOWN);
    Step(altar, 0);
    Step(altar, PAD_INPUT_1);  // row 1: no key
    const std::vector<std::string> log = KitTest_TakeLog();
    KitTest_SetRecording(false);
    // One error sound for each refused row and one select sound for each cursor move; no lottery
    // is drawn and nothing is paid.
    EXPECT_EQ(Sounds(log), (std::vector<std::string>{"error", "select", "select", "select", "error"}));
    EXPECT_EQ(altar.Phase, 100);
    EXPECT_EQ(labyrinth->CorridorSteps, 19);
    EXPECT_EQ(labyrinth->CorridorKeys, 0);
    EXPECT_TRUE(coretest::Only(log, {"GetRand"}).empty());

    // Leaving, by the last row or by cancel, keeps the altar.
    Step(altar, 0);
    Step(altar, PAD_INPUT_DOWN);
    Step(altar, 0);
    Step(altar, PAD_INPUT_DOWN);
    Step(altar, 0);
    // Row 3 leaves with result 1.
    EXPECT_EQ(Step(altar, PAD_INPUT_1), 1);
    CEvent97 again(events.get(), 5, 5, 97, 0);
    EXPECT_EQ(Run(again, {{100, 10, PAD_INPUT_2}}), 1);
    CEvent93 lucky(events.get(), 5, 5, 93, 1);
    // On the lucky altar, up from row 0 wraps to its leaving row.
    EXPECT_EQ(Run(lucky, {{500, 10, PAD_INPUT_UP}, {500, 12, PAD_INPUT_1}}), 1);
}

// ---- Exchange counter

class Counter : public CorridorEvents {
public:
    void SetUp() override
    {
        CorridorEvents::SetUp();
        // Each test starts with the list open: decide on frame 8 of phase 10, within at most 28
        // calls, brings the counter to phase 100.
        counter = std::make_unique<CEvent27>(events.get(), 60, 60, 27);
        Run(*counter, {{10, 8, PAD_INPUT_1}}, nullptr, 28);
    }
    void TearDown() override
    {
        counter.reset();
        CorridorEvents::TearDown();
    }
    // One press with a free frame before it, so each press is a fresh one.
    int Press(int bits)
    {
        // Only the result of the pressing step is returned.
        Step(*counter, 0);
        return Step(*counter, bits);
    }
    // Moves the cursor down to offer index.
    void Select(int index)
    {
        while (counter->Work[CEvent27::kScroll] + counter->Work[CEvent27::kCursor] != index) Press(PAD_INPUT_DOWN);
    }
    // Held by pointer so that TearDown releases it before the fixture's event objects.
    std::unique_ptr<CEvent27> counter;
};

TEST_F(Counter, TheListOpensOnTheFirstOfTwentyFourOffersAndWrapsAtBothEnds)
{
    ASSERT_EQ(counter->Phase, 100);
    EXPECT_EQ(counter->Symbol, 65);
    // kLast is 23, the index of the 24th offer; ExchangeList[24], with item 0, ends the list.
    EXPECT_EQ(counter->Work[CEvent27::kLast], 23);
    EXPECT_EQ(labyrinth->ExchangeList[0].item, 862);
    EXPECT_EQ(labyrinth->ExchangeList[0].price, 200);
    EXPECT_EQ(labyrinth->ExchangeList[23].item, 58);
    EXPECT_EQ(labyrinth->ExchangeList[23].price, 32000);
    EXPECT_EQ(labyrinth->ExchangeList[24].item, 0);
    Press(PAD_INPUT_UP);
    // Up from the first offer wraps to the last: cursor 11 plus scroll 12 is 23, so the window
    // shows twelve rows.
    EXPECT_EQ(counter->Work[CEvent27::kCursor], 11);
    EXPECT_EQ(counter->Work[CEvent27::kScroll], 12);
    Press(PAD_INPUT_DOWN);
    EXPECT_EQ(counter->Work[CEvent27::kCursor], 0);
    EXPECT_EQ(counter->Work[CEvent27::kScroll], 0);
    Select(12);
    // Offer 12 is reached by scrolling one row while the cursor stays on the bottom row, 11.
    EXPECT_EQ(counter->Work[CEvent27::kCursor], 11);
    EXPECT_EQ(counter->Work[CEvent27::kScroll], 1);
    KitTest_SetRecording(true);
    // Cancel on the list returns 1 and plays only the cancel sound.
    EXPECT_EQ(Press(PAD_INPUT_2), 1);
    EXPECT_EQ(Sounds(KitTest_TakeLog()), std::vector<std::string>{"cancel"});
    KitTest_SetRecording(false);
}

TEST_F(Counter, APurchaseTakesOnePriceForOneUnitUpTo200Held)
{
    labyrinth->CorridorTokens = 1000;
    ItemStock::count[862] = 199;
    system->yesNoCursor = 0;
    KitTest_SetRecording(true);
    Press(PAD_INPUT_1);
    EXPECT_EQ(counter->Phase, 110);
    EXPECT_EQ(system->yesNoCursor, 1);  // the question opens on No
    Press(PAD_INPUT_RIGHT);
    Press(PAD_INPUT_1);
    EXPECT_EQ(counter->Phase, 100);
    // 199 + 1 = 200 and 1000 - 200 = 800 tokens: one unit per purchase at the row's price.
    EXPECT_EQ(ItemStock::count[862], 200);
    EXPECT_EQ(ItemStock::obtained[862], 1);
    EXPECT_EQ(labyrinth->CorridorTokens, 800);
    Press(PAD_INPUT_1);  // 200 held
    EXPECT_EQ(counter->Phase, 100);
    const std::vector<std::string> log = KitTest_TakeLog();
    KitTest_SetRecording(false);
    // The whole sequence makes three sounds: two decides, then an error for the refused purchase.
    EXPECT_EQ(Sounds(log), (std::vector<std::string>{"decide", "decide", "error"}));
    char question[128];
    snprintf(question, sizeof question, "七星の残滓%dを捧げ、%sを入手します。", 200, items->name[862]);
    EXPECT_TRUE(Drew(log, question));

    // A row at exactly the price can be bought and leaves nothing; No buys nothing.
    Select(1);
    // Offer 1 is item 597 at 320 tokens.
    labyrinth->CorridorTokens = 320;
    Press(PAD_INPUT_1);
    Press(PAD_INPUT_1);  // No
    EXPECT_EQ(ItemStock::count[597], 0);
    EXPECT_EQ(labyrinth->CorridorTokens, 320);
    Press(PAD_INPUT_1);
    Press(PAD_INPUT_LEFT);
    Press(PAD_INPUT_1);
    EXPECT_EQ(ItemStock::count[597], 1);
    EXPECT_EQ(labyrinth->CorridorTokens, 0);
    // With 0 tokens left, the next decide is refused and the list stays at phase 100.
    Press(PAD_INPUT_1);  // too poor now
    EXPECT_EQ(counter->Phase, 100);
}

// ---- Shadow

class Shadow : public CorridorEvents {
public:
    // The shadow handed back by a won battle: phase 30, scene state 4.
    int RunAftermath(CEvent26& shadow, int* changedPhase, int* changedFrame, std::vector<std::string>* log)
    {
        shadow.Phase = 30;
        shadow.Frame = 0;
        system->sceneState = SCENE_EVENT;
        const std::vector<PadPress> presses = {
            {40, 128, PAD_INPUT_1}, {50, 8, PAD_INPUT_1}, {60, 10, PAD_INPUT_1}, {200, 128, PAD_INPUT_1}};
        // The watched item is 427 for param 4110 and 806 otherwise; the first phase and frame
        // where its count changes are reported back.
        const int before = ItemStock::count[shadow.Param == 4110 ? 427 : 806];
        KitTest_SetRecording(true);
        int result = 0;
        for (int n = 0; result == 0 && n < 1000; ++n) {
            int bits = 0;
            for (const PadPress& p : presses) {
                if (p.phase == shadow.Phase && p.frame == shadow.Frame + 1) bits = p.bits;
            }
            result = Step(shadow, bits);
            if (*changedPhase < 0 && ItemStock::count[shadow.Param == 4110 ? 427 : 806] != before) {
                *changedPhase = shadow.Phase;
                *changedFrame = shadow.Frame;
            }
        }
        *log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        return result;
    }
};

TEST_F(Shadow, ABeatenShadowLeavesItsItemWithoutACap)
{
    struct Case {
        int param;
        int item;
        const char* kind;
    };
    for (const Case& c : {Case{4110, 427, "サブ装備"}, Case{2101, 806, "特殊アイテム"}}) {
        SCOPED_TRACE(c.param);
        // 200 + 1 = 201 shows that the shadow's item is added past 200.
        ItemStock::count[c.item] = 200;
        roster->words[Word::DefeatCounts + c.param] = 7;  // what the battle's own count wrote
        CEvent26 shadow(events.get(), 60, 55, 26, c.param);
        EXPECT_EQ(shadow.Symbol, 24);
        int phase = -1;
        int frame = -1;
        std::vector<std::string> log;
        EXPECT_EQ(RunAftermath(shadow, &phase, &frame, &log), 2);
        EXPECT_EQ(ItemStock::count[c.item], 201);
        EXPECT_EQ(ItemStock::obtained[c.item], 1);
        EXPECT_EQ(phase, 80);  // the phase that follows frame 10 of phase 70
        EXPECT_EQ(frame, 0);
        // The enemy's defeat count is 1 after the aftermath, whatever the 7 it held.
        EXPECT_EQ(roster->words[Word::DefeatCounts + c.param], 1);
        char line[128];
        snprintf(line, sizeof line, "%s「%s」を手に入れた！", c.kind, items->name[c.item]);
        EXPECT_TRUE(Drew(log, line));
        EXPECT_STREQ(shadow.Text, GetEventText(TEXT_SHADOW_LEAVES));
    }

    // An enemy outside 2101..4499 leaves nothing: the shadow melts away.
    CEvent26 other(events.get(), 60, 55, 26, 5000);
    int phase = -1;
    int frame = -1;
    std::vector<std::string> log;
    // Enemy 5000 also returns 2 and has its defeat count written to 1, but shows the melting text.
    EXPECT_EQ(RunAftermath(other, &phase, &frame, &log), 2);
    EXPECT_STREQ(other.Text, GetEventText(TEXT_SHADOW_MELTS));
    EXPECT_EQ(roster->words[Word::DefeatCounts + 5000], 1);
}

TEST_F(Shadow, StepsOntoTheShadowStartTheBattleAgainstItsEnemy)
{
    // An enemy the factory knows stands in for the shadow's forms.
    constexpr int kEnemy = 101;
    roster->words[Word::PartyFormation + 0] = 3;
    roster->words[Word::PartyFormation + 6] = 9;
    system->sceneState = SCENE_EVENT;
    CEvent26 shadow(events.get(), 60, 55, 26, kEnemy);
    int calls = 0;
    // The run is capped at 88 calls and returns 0, with the event still at phase 30 and the scene
    // handed to the battle.
    EXPECT_EQ(Run(shadow, {{10, 8, PAD_INPUT_1}}, &calls, 20 + 8 + 60), 0);
    EXPECT_EQ(shadow.Phase, 30);
    EXPECT_EQ(system->sceneState, SCENE_BATTLE);
    // Music 230 is both played and saved as the battle's music, and the enemy goes into
    // savedEnemies[1], with units[13] filled and units[12] empty.
    EXPECT_EQ(system->currentBgm, 230);
    EXPECT_EQ(battle->battleBgm, 230);
    EXPECT_EQ(battle->battleKind, 1);
    EXPECT_EQ(battle->savedEnemies[1], kEnemy);
    ASSERT_NE(battle->units[13], nullptr);
    EXPECT_EQ(battle->units[12], nullptr);
    // The formation words of slots 0 and 6 are copied to savedFormation.
    EXPECT_EQ(battle->savedFormation[0], 3);
    EXPECT_EQ(battle->savedFormation[6], 9);
}

TEST_F(Shadow, AShadowWithNoEnemyClassMeltsAwayWithoutABattle)
{
    system->sceneState = SCENE_EVENT;
    // The music in play before the run, used to show that the melting shadow keeps it.
    const int music = system->currentBgm;
    // The preparation floors from corridor level 40 on name forms that have no class.
    CEvent26 shadow(events.get(), 60, 55, 26, 2103);
    KitTest_SetRecording(true);
    EXPECT_EQ(Run(shadow, {{10, 8, PAD_INPUT_1}, {200, 128, PAD_INPUT_1}}), 2);
    const std::vector<std::string> log = KitTest_TakeLog();
    KitTest_SetRecording(false);
    // Enemy 2103 ends at phase 210 with no scene change, no music change, no unit, no defeat
    // count, no sound loaded and no item.
    EXPECT_EQ(shadow.Phase, 210);
    EXPECT_EQ(system->sceneState, SCENE_EVENT);
    EXPECT_EQ(system->currentBgm, music);
    EXPECT_EQ(battle->units[13], nullptr);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 2103], 0);
    EXPECT_STREQ(shadow.Text, GetEventText(TEXT_SHADOW_MELTS));
    EXPECT_TRUE(coretest::Only(log, {"LoadSoundMem"}).empty());
    EXPECT_EQ(ItemStock::count[806], 0);
}

}  // namespace
