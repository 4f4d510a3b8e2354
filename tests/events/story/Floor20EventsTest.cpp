// Floor 20's events: the seal guardians (2010, 2011) and the summit (2012), the two boss rushes
// (2020, 2021) with their flash and notices, the silent rematches (2022, 2023), and the final
// battle and ending (2013) with its settings-file marks, the pillars' prize and the return home.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "battle/CBattleManager.h"
#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "events/story/2000/Story2000.h"
#include "tables/CRosterRecord.h"
#include "tests/events/story/StoryEventsFixture.h"
#include "tests/tools/ContentTestHelpers.h"
#include "town/CTown.h"

namespace {

namespace fs = std::filesystem;
using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor20Events : public storytest::StoryEventsOn<20> {
public:
    void SetUp() override
    {
        StoryEventsOn<20>::SetUp();
        labyrinth->events = events.get();
        labyrinth->roster = roster.get();
        roster->system = system.get();
        town = std::make_unique<CTown>();
        labyrinth->town = town.get();
        const int levels[] = {40, 50, 61, 70};
        for (int c = 1; c <= 4; ++c) roster->GetRecord(c)->level = levels[c - 1];
    }
    void TearDown() override
    {
        labyrinth->town = nullptr;
        town.reset();
        StoryEventsOn<20>::TearDown();
    }
    // The alphas under which the call drew its white full-screen boxes, in order.
    static std::vector<int> WhiteBoxes(const std::vector<std::string>& log)
    {
        const std::string white = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(255, 255, 255)) + ", 1)";
        std::vector<int> alphas;
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i] != white) continue;
            for (size_t j = i; j-- > 0;) {
                int mode = 0;
                int alpha = 0;
                if (sscanf(log[j].c_str(), "SetDrawBlendMode(%d, %d)", &mode, &alpha) == 2) {
                    alphas.push_back(alpha);
                    break;
                }
            }
        }
        return alphas;
    }
    std::unique_ptr<CTown> town;
};

TEST_F(Floor20Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {2010, 87, 1, 7, 1, 170, {{2010, 2}}},
        {2011, 88, 1, 7, 1, 170, {{2011, 2}}},
        {2012, 0, 1, 0, 0, 170, {{2012, 2}}},
        {2020, 115, 1, 7, 1, 230, {{2020, 2}, {134, 1}, {2022, 1}}},
        {2021, 160, 1, 7, 1, 240, {{2021, 2}, {134, 0}}},
        {2022, 134, 1, 7, 1, 20, {{2022, 2}}},
        {2023, 136, 1, 7, 1, 20, {{2023, 2}}},
    };
    for (const EndCase& c : cases) {
        ExpectRunsToItsEnd(c);
        EXPECT_EQ(Running().Param, c.param) << c.number;  // every one of them takes its parameter
    }
}

// The guardians: boss and key item of each, the average level as the boss's record, and the key
// given only when none is held.
TEST_F(Floor20Events, TheGuardiansRecordTheLevelAndGiveTheirKeyOnlyWhenNoneIsHeld)
{
    struct Case {
        int number, boss, item;
        int held;
        int after;
    };
    const Case cases[] = {
        {2010, 9200, 853, 0, 1}, {2010, 9200, 853, 3, 3}, {2011, 9201, 854, 0, 1}, {2011, 9201, 854, 2, 2},
    };
    const int average = roster->GetAverageLevel();
    ASSERT_GT(average, 1);  // a level, not a count of defeats
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " holding " + std::to_string(c.held));
        events->eventFlags[c.number] = 1;
        ItemStock::count[c.item] = c.held;
        ItemStock::obtained[c.item] = 0;
        ScriptDriver run = Start(c.number, 100);
        run.skip = true;
        run.Run(5000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(Running().Phase, 90);
        EXPECT_EQ(battle->battleKind, 1);
        EXPECT_EQ(battle->battleBgm, 210);
        EXPECT_EQ(battle->savedEnemies[1], c.boss);
        roster->words[Word::DefeatCounts + c.boss] = 1;  // the victory's count
        WinBattle();
        run.Run(5000);
        EXPECT_EQ(roster->words[Word::DefeatCounts + c.boss], average);
        EXPECT_EQ(ItemStock::count[c.item], c.after);
        EXPECT_EQ(ItemStock::obtained[c.item], c.held == 0 ? 1 : 0);
        EXPECT_EQ(run.Flag(c.number), 2);
    }
}

using Floor20Walk = storytest::StoryWalk;

// In hard mode with a formation at level 88, the first guardian (87) refuses and the second (88)
// starts.
TEST_F(Floor20Walk, InHardModeLevel88IsRefusedByTheFirstGuardianAndAcceptedByTheSecond)
{
    OpenRow(58, 61, 44);
    lab->Floor = 20;
    roster->words[Word::HardMode] = 1;
    Member(0, 1, 88);
    Place(0, 2010, 59, 44, 1, 87);
    Place(1, 2011, 61, 44, 1, 88);
    struct Case {
        int from, facing, pad;
        int number;
        bool starts;
    };
    for (const Case& c : {Case{58, 2, PAD_INPUT_RIGHT, 2010, false}, Case{60, 2, PAD_INPUT_RIGHT, 2011, true}}) {
        SCOPED_TRACE(c.number);
        lab->PosX = c.from;
        lab->PosY = 44;
        lab->Facing = c.facing;
        lab->LabyrinthState = 1;
        sys->sceneState = SCENE_LABYRINTH;
        Step(c.pad);
        EXPECT_EQ(ev->runningEvent != nullptr && ev->runningEvent->Number == c.number, c.starts);
        EXPECT_EQ(sys->sceneState, c.starts ? SCENE_EVENT : SCENE_LABYRINTH);
        if (!c.starts) {
            EXPECT_EQ(lab->LabyrinthState, 20);
        }
    }
}

// The first rush: kind 100 from boss 9001 to music 210; won, one more of item 316, the rush done,
// the twelve rematches armed and no record written.
TEST_F(Floor20Events, TheFirstRushPaysItem316AndArmsTheTwelveRematches)
{
    const int rematches[] = {134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023};
    events->eventFlags[2020] = 1;
    ItemStock::count[316] = 4;
    ScriptDriver run = Start(2020, 115);
    run.skip = true;
    run.Run(5000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->battleKind, 100);
    EXPECT_EQ(battle->battleBgm, 210);
    EXPECT_EQ(system->currentBgm, 210);
    EXPECT_EQ(battle->savedEnemies[1], 9001);
    EXPECT_EQ(Running().Phase, 120);
    for (int n : rematches) EXPECT_EQ(run.Flag(n), 0) << n;
    std::vector<int> before(roster->words + Word::DefeatCounts, roster->words + Word::DefeatCounts + kEnemyNumbers);
    WinBattle();
    run.Run(5000);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(ItemStock::count[316], 5);
    EXPECT_EQ(ItemStock::obtained[316], 1);
    EXPECT_EQ(run.Flag(2020), 2);
    for (int n : rematches) EXPECT_EQ(run.Flag(n), 1) << n;
    EXPECT_EQ(run.Flag(2021), 0);
    EXPECT_EQ(std::vector<int>(roster->words + Word::DefeatCounts, roster->words + Word::DefeatCounts + kEnemyNumbers),
              before);
}

// The second rush: kind 200 from boss 9301; one more of item 316 and its own flag only.
TEST_F(Floor20Events, TheSecondRushPaysItem316AndWritesOnlyItsFlag)
{
    events->eventFlags[2021] = 1;
    ItemStock::count[316] = 1;
    ScriptDriver run = Start(2021, 160);
    run.skip = true;
    const std::vector<int> opening = run.Run(5000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(opening.back(), 110);
    EXPECT_EQ(battle->battleKind, 200);
    EXPECT_EQ(battle->savedEnemies[1], 9301);
    WinBattle();
    const std::vector<int> rest = run.Run(5000);
    EXPECT_EQ(rest, (std::vector<int>{110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240}));
    EXPECT_EQ(ItemStock::count[316], 2);
    for (int n = 0; n < kEventFlags; ++n) ASSERT_EQ(events->eventFlags[n], n == 2021 ? 2 : 0) << n;
}

// The rush's flash: alpha 2 x frame + frame / 2 up to 147 on frame 59, 255 on frame 60, then
// 615 - 6 x frame (nothing left from frame 103), no box from frame 120; 2020's prize notice shows from frame 121 (alpha 50) and
// takes decide from frame 140; 2021's flash carries a line on frame 132 and the same bound.
TEST_F(Floor20Events, TheRushFlashAndTheNoticesKeepTheirFramesAndAlphas)
{
    events->eventFlags[2020] = 1;
    ScriptDriver run = Start(2020, 115);
    run.skip = true;
    run.Run(5000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    WinBattle();
    run.RunUntil(150);
    ASSERT_EQ(Running().Phase, 150);
    run.skip = false;
    run.record = true;
    for (int f = 1; f <= 139; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 150) << f;
        const std::vector<int> white = WhiteBoxes(call.log);
        const int expected = f < 60 ? 2 * f + f / 2 : 615 - 6 * f;
        if (f < 120) {
            ASSERT_EQ(white, std::vector<int>{expected}) << f;
        } else {
            ASSERT_TRUE(white.empty()) << f;
        }
        if (f == 59) {
            EXPECT_EQ(expected, 147);
        }
        // Drawn as computed and clamped by the kit: the last light is on frame 102.
        if (f == 102) {
            EXPECT_EQ(expected, 3);
        }
        if (f == 103) {
            EXPECT_LT(expected, 0);
        }
        if (f == 121) {
            EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(1, 50)"));
        }
    }
    EXPECT_EQ(run.Step(true).phase, 160);

    // The results: portraits away at frame 20, two rows from frame 60, decide from frame 80.
    run.record = false;
    run.skip = true;
    run.RunUntil(220);
    run.skip = false;
    run.record = true;
    for (int f = 1; f <= 79; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 220) << f;
        ASSERT_EQ(storytest::NoticeRows(call.log), f >= 60 ? 2 : 0) << f;
        if (f == 19) {
            EXPECT_NE(Running().Portraits[10].Current, 0);
        }
        if (f == 20) {
            EXPECT_EQ(Running().Portraits[10].Current, 0);
        }
    }
    EXPECT_EQ(run.Step(true).phase, 230);

    // 2021: the flash phase's line at frame 132, then the prize at once, decide from frame 30.
    memset(events->eventFlags, 0, sizeof events->eventFlags);
    events->eventFlags[2021] = 1;
    ScriptDriver second = Start(2021, 160);
    second.skip = true;
    second.Run(5000);
    WinBattle();
    second.RunUntil(140);
    second.skip = false;
    for (int f = 1; f <= 131; ++f) ASSERT_EQ(second.Step(true).phase, 140) << f;
    second.Step(true);
    EXPECT_EQ(Running().Speaker, 2);
    for (int f = 133; f <= 139; ++f) ASSERT_EQ(second.Step(true).phase, 140) << f;
    EXPECT_EQ(second.Step(true).phase, 150);
    second.record = true;
    const StepResult prize = second.Step(true);
    EXPECT_TRUE(storytest::Logged(prize.log, "SetDrawBlendMode(1, 50)"));
    EXPECT_EQ(storytest::NoticeRows(prize.log), 1);
    for (int f = 2; f <= 29; ++f) ASSERT_EQ(second.Step(true).phase, 150) << f;
    EXPECT_EQ(second.Step(true).phase, 160);
}

// A silent rematch ends on frame 100 of phase 20 with its boss's record at 100.
TEST_F(Floor20Events, ARematchEndsOnFrame100WithItsRecordAt100)
{
    for (const auto& [number, boss] : {std::pair{2022, 9313}, std::pair{2023, 9314}}) {
        SCOPED_TRACE(number);
        events->eventFlags[number] = 1;
        ScriptDriver run = Start(number, 134);
        run.Run(200);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->savedEnemies[1], boss);
        EXPECT_EQ(battle->battleKind, 1);
        roster->words[Word::DefeatCounts + boss] = 3;
        WinBattle();
        for (int f = 1; f <= 99; ++f) ASSERT_EQ(run.Step().result, 0) << f;
        const StepResult last = run.Step();
        EXPECT_EQ(last.result, 1);
        EXPECT_EQ(last.phase, 20);
        EXPECT_EQ(last.frame, 100);
        EXPECT_EQ(roster->words[Word::DefeatCounts + boss], 100);
        EXPECT_EQ(run.Flag(number), 2);
    }
}

// The final battle and ending in a folder of its own, with or without a settings file.
class FinalBattle : public Floor20Events {
public:
    void SetUp() override
    {
        Floor20Events::SetUp();
        folder = fs::temp_directory_path() / ("ending-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "save");
        fs::create_directories(folder / "data");
        inFolder = std::make_unique<content_test::InFolder>(folder);
        labyrinth->EndlessMode = 0;
        events->eventFlags[2013] = 1;
        // The party went in as it stands, so the return brings back the same four.
        for (int slot = 0; slot < 12; ++slot)
            roster->words[Word::EntryFormation + slot] = roster->words[Word::PartyFormation + slot];
    }
    void TearDown() override
    {
        inFolder.reset();
        fs::remove_all(folder);
        Floor20Events::TearDown();
    }
    void Settings(const std::string& bytes) { content_test::WriteText(folder / "save/sys.ngd", bytes); }
    std::vector<uint8_t> SettingsBytes() { return content_test::ReadBytes(folder / "save/sys.ngd"); }
    void Pillars(int a, int b, int c, int d)
    {
        events->eventFlags[2110] = a;
        events->eventFlags[2111] = b;
        events->eventFlags[2112] = c;
        events->eventFlags[2113] = d;
    }
    // Plays 2013 to its battle, wins it and plays on to the end; the enemy fought.
    int PlayThrough(ScriptDriver& run)
    {
        run.skip = true;
        run.Run(20000);
        EXPECT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->battleBgm, 241);
        const int enemy = battle->savedEnemies[1];
        WinBattle();
        run.Run(20000);
        return enemy;
    }
    fs::path folder;
    std::unique_ptr<content_test::InFolder> inFolder;
};

TEST_F(FinalBattle, WithThreePillarsTheStoryBossIsFoughtAndOnlyTheClearMarkIsWritten)
{
    Settings(std::string(7, '\x05'));
    Pillars(2, 2, 2, 1);
    ItemStock::count[300] = 0;
    ScriptDriver run = Start(2013, 100);
    EXPECT_EQ(PlayThrough(run), 9202);
    EXPECT_EQ(run.last.result, -1);
    EXPECT_EQ(run.last.phase, 1090);
    EXPECT_EQ(run.last.frame, 300);
    EXPECT_EQ(SettingsBytes(), (std::vector<uint8_t>{5, 5, 5, 5, 5, 5, 5, 1}));
    EXPECT_EQ(roster->words[Word::HardMode], 0);
    EXPECT_EQ(ItemStock::count[300], 0);
    EXPECT_EQ((std::vector<int>{run.Flag(2110), run.Flag(2111), run.Flag(2112), run.Flag(2113)}),
              (std::vector<int>{2, 2, 2, 1}));
    EXPECT_EQ(run.Flag(2014), 2);
    EXPECT_EQ(run.Flag(2013), 1);  // never finished: the scene can be played again
    EXPECT_EQ(run.Flag(2015), 0);
}

// The marks by case: byte 7 only below 1, byte 8 in hard mode, byte 9 with the pillars; the
// prize once by flag 2015 and the pillars armed again.
TEST_F(FinalBattle, TheMarksThePrizeAndThePillarsFollowHardModeAndThePillars)
{
    struct Case {
        std::string file;  // bytes 0.. of the settings file before
        int hard;
        int pillars;        // all four done when 1
        int flag2015;
        int enemy;
        std::vector<uint8_t> after;
        int prize;          // item 300 after (from 0)
    };
    const std::string seven(7, '\x03');
    const Case cases[] = {
        {seven + std::string("\x00\x00\x00", 3), 0, 0, 0, 9202, {3, 3, 3, 3, 3, 3, 3, 1, 0, 0}, 0},
        {seven + std::string("\x02\x00\x00", 3), 0, 0, 0, 9202, {3, 3, 3, 3, 3, 3, 3, 2, 0, 0}, 0},
        {seven + std::string("\x00\x00\x00", 3), 1, 1, 0, 9359, {3, 3, 3, 3, 3, 3, 3, 1, 1, 1}, 1},
        {seven + std::string("\x01\x00\x00", 3), 0, 1, 2, 9359, {3, 3, 3, 3, 3, 3, 3, 1, 0, 1}, 0},
        {seven, 1, 0, 0, 9202, {3, 3, 3, 3, 3, 3, 3, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hard) + std::to_string(c.pillars) + std::to_string(c.flag2015) + " / " +
                     std::to_string(c.file.size()));
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[2013] = 1;
        events->eventFlags[2015] = c.flag2015;
        Pillars(c.pillars ? 2 : 1, c.pillars ? 3 : 1, 2, 2);
        ItemStock::count[300] = 0;
        ItemStock::obtained[300] = 0;
        roster->words[Word::HardMode] = c.hard;
        roster->words[Word::DefeatCounts + 9202] = 7;
        roster->words[Word::DefeatCounts + 9359] = 5;
        const int average = roster->GetAverageLevel();
        Settings(c.file);
        ScriptDriver run = Start(2013, 100);
        EXPECT_EQ(PlayThrough(run), c.enemy);
        EXPECT_EQ(run.last.result, -1);
        EXPECT_EQ(SettingsBytes(), c.after);
        EXPECT_EQ(roster->words[Word::HardMode], 0);
        EXPECT_EQ(ItemStock::count[300], c.prize);
        EXPECT_EQ(ItemStock::obtained[300], c.prize);
        EXPECT_EQ(run.Flag(2015), c.pillars ? 2 : c.flag2015);
        const int rearmed = c.pillars ? 1 : 2;
        EXPECT_EQ(run.Flag(2112), rearmed);
        EXPECT_EQ(run.Flag(2113), rearmed);
        // The story's record is the last boss's, whichever was fought.
        EXPECT_EQ(roster->words[Word::DefeatCounts + 9202], average);
        EXPECT_EQ(roster->words[Word::DefeatCounts + 9359], 5);
    }
}

// Without a settings file the ending still completes: nothing created, hard mode over.
TEST_F(FinalBattle, WithoutASettingsFileTheEndingGoesOnAndCreatesNothing)
{
    roster->words[Word::HardMode] = 1;
    events->eventFlags[1610] = 0;
    ScriptDriver run = Start(2013, 100);
    PlayThrough(run);
    EXPECT_EQ(run.last.result, -1);
    EXPECT_FALSE(fs::exists(folder / "save/sys.ngd"));
    EXPECT_EQ(roster->words[Word::HardMode], 0);
    EXPECT_EQ(run.Flag(2014), 2);
    EXPECT_EQ(run.Flag(1610), 1);
    EXPECT_EQ(system->sceneState, SCENE_TOWN);
}

// The return home: automap saved, placed events gone, the entry formation back at full strength,
// the town at its top; a done 1610 stays done.
TEST_F(FinalBattle, TheEndingTakesThePartyHomeAsAnyExpeditionReturns)
{
    Settings(std::string(10, '\x00'));
    events->eventFlags[1610] = 2;
    events->PlaceEvent(2013, 60, 109, 100);
    for (int slot = 0; slot < 12; ++slot) roster->words[Word::EntryFormation + slot] = slot < 2 ? slot + 1 : 0;
    CRosterRecord& first = *roster->GetRecord(1);
    first.stats[StatMaxHp] = 500;
    first.stats[StatMaxMp] = 80;
    first.hp = 1;
    first.mp = 0;
    CRosterRecord& third = *roster->GetRecord(3);
    third.hp = 2;
    town->facility = 5;
    labyrinth->TallyBattlesWon = 9;
    ScriptDriver run = Start(2013, 100);
    PlayThrough(run);
    EXPECT_EQ(run.last.result, -1);
    EXPECT_EQ(run.Flag(1610), 2);
    EXPECT_EQ(system->sceneState, SCENE_TOWN);
    EXPECT_EQ(town->facility, 0);
    EXPECT_EQ(labyrinth->LabyrinthState, 0);
    EXPECT_EQ(labyrinth->TallyBattlesWon, 0);
    EXPECT_TRUE(fs::exists(folder / "data/OD20.txt"));
    for (const CEvent* placed : events->placedEvents) ASSERT_EQ(placed, nullptr);
    EXPECT_EQ(roster->words[Word::PartyFormation + 0], 1);
    EXPECT_EQ(roster->words[Word::PartyFormation + 2], 0);
    EXPECT_EQ(first.hp, first.stats[StatMaxHp]);
    EXPECT_EQ(first.mp, first.stats[StatMaxMp]);
    EXPECT_EQ(third.hp, 2);  // outside the restored formation
}

// The frame: the labyrinth up to 270, the white behind the portraits from 270, the town from 370
// and the last place from 950; the white-out adds 2 a frame and darkens from frame 129; the town
// music starts as the closing talk begins and the return from the battle is silent.
TEST_F(FinalBattle, TheSceneMovesFromTheSummitThroughTheWhiteOutToTheTown)
{
    Settings(std::string(10, '\x00'));
    ScriptDriver run = Start(2013, 100);
    run.skip = true;
    run.Run(20000);
    WinBattle();
    system->PlayBgm(120);
    run.skip = false;
    const StepResult resumed = run.Step();
    EXPECT_EQ(resumed.phase, 270);
    EXPECT_EQ(system->currentBgm, 0);
    run.skip = true;
    run.RunUntil(360);
    run.skip = false;
    run.record = true;
    for (int f = 1; f <= 399; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 360) << f;
        if (f == 100) {
            EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(2, 200)"));
            EXPECT_EQ(storytest::DimAlpha(call.log), -28);
        }
    }
    EXPECT_EQ(run.Step().phase, 370);
    const StepResult town370 = run.Step();
    EXPECT_EQ(system->currentBgm, 1);
    EXPECT_EQ(Running().DialogueOn, 0);
    EXPECT_TRUE(storytest::Logged(town370.log, "DrawGraph(0, 0, " + std::to_string(Running().Images[3]) + ", 1)"));
    run.record = false;
    run.skip = true;
    run.RunUntil(950);
    run.skip = false;
    run.record = true;
    const StepResult last = run.Step();
    EXPECT_TRUE(storytest::Logged(last.log, "DrawGraph(0, 0, " + std::to_string(Running().Images[4]) + ", 1)"));
}

}  // namespace
