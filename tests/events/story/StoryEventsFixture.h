// The world of the story events' tests: the event world with a front row of four recruits,
// an empty item stock, and the starts and battle ends as the labyrinth and the battle give them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "tests/events/EventWorld.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/labyrinth/WalkTestSupport.h"

namespace storytest {

// What a battle could change of a record, for comparing it before and after.
struct RecordState {
    int level;
    int32_t raises[kExtraRaiseKinds];
    int64_t stats[StatCount];
    int64_t hp, mp, tp;
    explicit RecordState(const CRosterRecord& r) : level(r.level), hp(r.hp), mp(r.mp), tp(r.tp)
    {
        std::copy(std::begin(r.extraRaises), std::end(r.extraRaises), raises);
        std::copy(std::begin(r.stats), std::end(r.stats), stats);
    }
    bool operator==(const RecordState& o) const
    {
        return level == o.level && std::equal(raises, raises + kExtraRaiseKinds, o.raises) &&
               std::equal(stats, stats + StatCount, o.stats) && hp == o.hp && mp == o.mp && tp == o.tp;
    }
};

class StoryEvents : public eventtest::EventWorld {
public:
    void SetUp() override
    {
        EventWorld::SetUp();
        memset(ItemStock::count, 0, sizeof ItemStock::count);
        memset(ItemStock::obtained, 0, sizeof ItemStock::obtained);
        labyrinth->Floor = 1;
        for (int slot = 0; slot < 12; ++slot) roster->words[Word::PartyFormation + slot] = slot < 4 ? slot + 1 : 0;
        for (int c = 1; c <= 4; ++c) roster->words[Word::recruitedFlags + c] = 1;
    }
    void TearDown() override
    {
        memset(ItemStock::count, 0, sizeof ItemStock::count);
        memset(ItemStock::obtained, 0, sizeof ItemStock::obtained);
        EventWorld::TearDown();
    }
    // Starts the event as the labyrinth does and returns a driver on it.
    scripttest::ScriptDriver Start(int number, int param = 0)
    {
        system->sceneState = SCENE_EVENT;
        events->StartEvent(number, 65, 53, param);
        return scripttest::ScriptDriver(system.get(), events->runningEvent);
    }
    CEvent& Running() { return *events->runningEvent; }
    // The battle scene's victory, as far as the event sees it: back in scene 4.
    void WinBattle()
    {
        battle->Reset();
        system->sceneState = SCENE_EVENT;
    }
    // Runs a started event to its end with decide pressed, winning each battle; the battles.
    int RunToEnd(scripttest::ScriptDriver& run)
    {
        run.skip = true;
        int battles = 0;
        for (int round = 0; round < 3; ++round) {
            run.Run(5000);
            if (system->sceneState != SCENE_BATTLE) break;
            ++battles;
            WinBattle();
        }
        return battles;
    }
    // One class started from a clear flag table (its own flag armed, then the flags `before`)
    // and run to its end with decide held and every battle won: its constants, its battles, its
    // last phase and the flags it leaves. A trigger or symbol of -1 is not checked.
    struct EndCase {
        int number;
        int param = 0;
        int trigger = -1;
        int symbol = -1;
        int battles = 0;
        int endPhase = 0;
        std::vector<std::pair<int, int>> flags;
        std::vector<std::pair<int, int>> before = {};
    };
    void ExpectRunsToItsEnd(const EndCase& c)
    {
        SCOPED_TRACE(c.number);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        for (const auto& [flag, value] : c.before) events->eventFlags[flag] = value;
        BeforeStart();
        scripttest::ScriptDriver run = Start(c.number, c.param);
        if (c.trigger >= 0) {
            EXPECT_EQ(Running().Trigger, c.trigger);
        }
        if (c.symbol >= 0) {
            EXPECT_EQ(Running().Symbol, c.symbol);
        }
        EXPECT_EQ(Running().Param, EventTakesParam(c.number) ? c.param : 0);
        EXPECT_EQ(RunToEnd(run), c.battles);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.endPhase);
        for (const auto& [flag, value] : c.flags) EXPECT_EQ(run.Flag(flag), value) << flag;
    }
    // What a floor works out from the armed flags before an event starts (nothing by default).
    virtual void BeforeStart() {}
    // The battle a script set up, as it stood when the scene changed to it.
    struct BattleSetUp {
        int kind = 0;
        int music = 0;
        int phase = 0;            // the phase the event waits in
        std::vector<int> lineUp;  // RetryLineUp slots 12..16
    };
    BattleSetUp lastBattle;
    // Runs a started battle script up to its battle and wins it with the victory's counts of
    // `enemies` raised to `counted`, as the battle leaves them; the battle stands in `lastBattle`.
    void FightAndWin(scripttest::ScriptDriver& run, const std::vector<int>& enemies, int counted)
    {
        run.skip = true;
        run.Run(5000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        lastBattle = {battle->battleKind, battle->battleBgm, Running().Phase,
                  std::vector<int>(battle->savedEnemies, battle->savedEnemies + 5)};
        for (int e : enemies) roster->words[Word::DefeatCounts + e] = counted;
        WinBattle();
    }
    // One battle of a floor, started from a clear flag table holding `held` of its reward: the
    // battle's music (played as the battle starts), kind 1 and line-up, then after the victory the
    // records and the reward. With no records given, every enemy fought reads 100 whatever the
    // victory counted.
    struct BattleCase {
        int number;
        int param;
        int music;
        std::vector<int> lineUp;
        int item;
        int held;
        int after;
        int obtained = 1;
        int waitsIn = -1;  // the phase the event waits in during the battle; -1 is not checked
        std::vector<std::pair<int, int>> records = {};
    };
    void ExpectBattleRecordsAndReward(const BattleCase& c, int counted)
    {
        SCOPED_TRACE(std::to_string(c.number) + " holding " + std::to_string(c.held));
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        ItemStock::count[c.item] = c.held;
        ItemStock::obtained[c.item] = 0;
        scripttest::ScriptDriver run = Start(c.number, c.param);
        std::vector<int> enemies;
        for (int e : c.lineUp) {
            if (e != 0) enemies.push_back(e);
        }
        FightAndWin(run, enemies, counted);
        EXPECT_EQ(lastBattle.kind, 1);
        EXPECT_EQ(lastBattle.music, c.music);
        EXPECT_EQ(system->currentBgm, c.music);
        if (c.waitsIn >= 0) {
            EXPECT_EQ(lastBattle.phase, c.waitsIn);
        }
        EXPECT_EQ(lastBattle.lineUp, c.lineUp);
        run.Run(5000);
        EXPECT_EQ(run.last.result, 1);
        if (c.records.empty()) {
            for (int e : enemies) EXPECT_EQ(roster->words[Word::DefeatCounts + e], 100) << e;
        }
        for (const auto& [enemy, value] : c.records) EXPECT_EQ(roster->words[Word::DefeatCounts + enemy], value) << enemy;
        EXPECT_EQ(ItemStock::count[c.item], c.after);
        EXPECT_EQ(ItemStock::obtained[c.item], c.obtained);
    }
    // The item's name as the item table gives it; empty for none.
    std::string ItemName(int item) const
    {
        const char* name = system->items->GetName(item);
        return name != nullptr ? name : "";
    }
    // Deletes the ended event, so that the next case starts one of its own.
    void EndRunning()
    {
        DeleteEvent(events->runningEvent);
        events->runningEvent = nullptr;
    }
    // Sets the recruited marks of characters 1..n and clears the rest.
    void Recruits(int n)
    {
        for (int c = 0; c < 100; ++c) roster->words[Word::recruitedFlags + c] = c >= 1 && c <= n ? 1 : 0;
    }
};

// A carved floor where the placed story events start as the labyrinth starts them.
class StoryWalk : public walktest::WalkFixture {
protected:
    // One step with the pad held on its first frame, and the frames that finish it.
    void Step(int pad)
    {
        Frame(pad);
        ASSERT_EQ(lab->LabyrinthState, 2);
        Frames(18);
    }
    // A battle event placed one cell east of (x, y) on a hard-mode floor, met by a party of one
    // at each level of the cases: whether it starts or refuses the party.
    struct LevelCase {
        int number;
        int param;
        int level;
        bool starts;
    };
    void ExpectHardModeLevelGate(const std::vector<LevelCase>& cases, int x, int y)
    {
        OpenRow(x, x + 1, y);
        roster->words[Word::HardMode] = 1;
        for (const LevelCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.number) + " at " + std::to_string(c.level));
            if (ev->runningEvent != nullptr) {
                DeleteEvent(ev->runningEvent);
                ev->runningEvent = nullptr;
            }
            Member(0, 1, c.level);
            Place(0, c.number, x + 1, y, 1, c.param);
            lab->PosX = x;
            lab->PosY = y;
            lab->Facing = 2;
            lab->LabyrinthState = 1;
            sys->sceneState = SCENE_LABYRINTH;
            Step(PAD_INPUT_RIGHT);
            EXPECT_EQ(ev->runningEvent != nullptr && ev->runningEvent->Number == c.number, c.starts);
            EXPECT_EQ(sys->sceneState, c.starts ? SCENE_EVENT : SCENE_LABYRINTH);
        }
    }
};

// The story world standing on one floor.
template <int Floor>
class StoryEventsOn : public StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = Floor;
    }
};

// The alpha under which a call drew its last black full-screen box: the event's dim, which lies
// over whatever the labyrinth darkened itself; -1 for none.
inline int DimAlpha(const std::vector<std::string>& log)
{
    const std::string black = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(0, 0, 0)) + ", 1)";
    for (size_t i = log.size(); i-- > 0;) {
        if (log[i] != black) continue;
        for (size_t j = i; j-- > 0;) {
            int alpha = 0;
            if (sscanf(log[j].c_str(), "SetDrawBlendMode(1, %d)", &alpha) == 1) return alpha;
        }
        return -1;
    }
    return -1;
}

// The rows of text drawn at x 128 (notice pages and item notices) in a call's log.
inline int NoticeRows(const std::vector<std::string>& log)
{
    int rows = 0;
    for (const std::string& line : scripttest::Only(log, "DrawFormatStringToHandle"))
        rows += line.rfind("DrawFormatStringToHandle(128, ", 0) == 0 ? 1 : 0;
    return rows;
}

// Whether the log holds the line exactly.
inline bool Logged(const std::vector<std::string>& log, const std::string& line)
{
    for (const std::string& l : log) {
        if (l == line) return true;
    }
    return false;
}

}  // namespace storytest
