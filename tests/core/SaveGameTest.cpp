// Saving and loading whole games, the new game, the slot header, the automap copies and the
// settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/WinMainTest.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "town/CTown.h"
#include "tests/core/SaveTestSupport.h"

using savetest::BlankAutomapBytes;
using savetest::Bytes;
using savetest::PatchFile;
using savetest::ReadFileBytes;
using savetest::SlotFile;
using savetest::WriteFileBytes;

namespace fs = std::filesystem;

namespace {

// Builds the path of a floor's live automap file under data, with the floor as two digits; for
// example, floor 7 gives "data/OD07.txt".
std::string Automap(int floor)
{
    char name[32];
    snprintf(name, sizeof name, "data/OD%02d.txt", floor);
    return name;
}

// Builds the path of a slot's saved copy of a floor's automap, using the same two-digit floor; for
// example, slot 2 and floor 30 give SlotFile(2, "D30.txt").
std::string Copy(int slot, int floor)
{
    char name[32];
    snprintf(name, sizeof name, "D%02d.txt", floor);
    return SlotFile(slot, name);
}

// ---- a new game saved after one frame of the real loop

struct NewGameRun {
    // Runs after start-up and before the first frame. It turns the screen effect off, starts a new
    // game through LoadGame(0) and puts the scene in town with its timer at zero, so the one frame
    // that follows runs from a known town state.
    static void Start(CGameSystem& system)
    {
        system.screenEffect = 0;
        system.LoadGame(0);
        system.sceneState = SCENE_TOWN;
        system.sceneTimer = 0;
    }
    // Runs after the frame. It fixes playTime at 3723 before saving to slot 3, so the bytes
    // checked below don't depend on how long the run took. It returns false to RunGame's hook.
    static bool SaveAfterTheFrame(CGameSystem& system, int)
    {
        system.playTime = 3723;
        EXPECT_EQ(system.SaveGame(3), 1);
        return false;
    }
};

TEST(SaveFiles, ANewGameSavedAfterOneFrameMatchesByteForByte)
{
    // KitTest_Reset runs at both ends, so no kit state leaks into or out of this test that drives
    // the whole game.
    KitTest_Reset();
    coretest::ScopedGameDir dir;
    dir.WriteTrialPicture();
    // Slots 1..5 each get a directory, and data holds the live automaps that the save copies.
    for (int slot = 1; slot <= 5; ++slot) dir.MakeDirs("save/save" + std::to_string(slot));
    dir.MakeDirs("data");
    WinMainTestHooks hooks;
    hooks.afterStartUp = NewGameRun::Start;
    hooks.afterFrame = NewGameRun::SaveAfterTheFrame;
    EXPECT_EQ(coretest::RunGame(hooks), 0);

    // The character file holds one byte per character record, 100 in all. A new game marks records
    // 1..4, and the frame marks 99.
    Bytes recruited(100, 0);
    recruited[1] = recruited[2] = recruited[3] = recruited[4] = 1;
    recruited[99] = 1;  // the preview record, marked by the frame loop
    EXPECT_EQ(ReadFileBytes(SlotFile(3, "PCF01.ngd")), recruited);
    // The formation file holds 12 bytes: the four starting characters in order, then eight empty
    // places.
    EXPECT_EQ(ReadFileBytes(SlotFile(3, "PPC01.ngd")), (Bytes{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}));

    // The progress file is 217 bytes. Multi-byte numbers are big-endian: money fills bytes 16..23,
    // so 100 lands in byte 23 alone. Play time fills 36..39, so 3723 = 0x0E8B puts 0x0E at 38 and
    // 0x8B at 39.
    Bytes progress(217, 0);
    progress[23] = 100;  // money
    progress[38] = 0x0E;
    progress[39] = 0x8B;  // play time 3723
    progress[117] = 25;   // format version
    EXPECT_EQ(ReadFileBytes(SlotFile(3, "PEX01.ngd")), progress);

    // The slot header is 21 bytes. It repeats the play time 3723 as 0x0E 0x8B in bytes 3..4, after
    // a used mark of 1 in byte 0.
    EXPECT_EQ(ReadFileBytes(SlotFile(3, "SHD01.ngd")),
              (Bytes{1, 0, 0, 0x0E, 0x8B, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 4, 0, 0}));

    struct Sized {
        const char* name;
        size_t bytes;
    };
    const Sized sizes[] = {{"PAM01.ngd", 200}, {"PAC01.ngd", 200}, {"PKO01.ngd", 20000}, {"FOE01.ngd", 1000},
                           {"EVF01.ngd", 10000}, {"EEF01.ngd", 2000}, {"EEN01.ngd", 4000}, {"C01.ngd", 373},
                           {"C56.ngd", 373}};
    // The remaining state files are checked only by length. Each must be written at its full size
    // even when a new game holds nothing in it; the per-character files C01 and C56 are 373 bytes
    // each.
    for (const Sized& s : sizes) EXPECT_EQ(ReadFileBytes(SlotFile(3, s.name)).size(), s.bytes) << s.name;

    // A blank automap is 16640 bytes: 128 lines of 128 cells, each line ended by a carriage return
    // and a line feed, so 130 bytes a line.
    const Bytes blank = BlankAutomapBytes();
    ASSERT_EQ(blank.size(), 16640u);
    // Saving writes all 50 floors, both as live files under data and as copies in the slot, even
    // when every map is still blank.
    for (int floor = 1; floor <= 50; ++floor) {
        EXPECT_EQ(ReadFileBytes(Automap(floor)), blank) << floor;
        EXPECT_EQ(ReadFileBytes(Copy(3, floor)), blank) << floor;
    }
    // Floors run 1..50, so saving makes nothing for floor 99.
    EXPECT_FALSE(fs::exists("data/OD99.txt"));
    KitTest_Reset();
}

// ---- round trips and repairs on a wired game

class SaveGame : public savetest::SaveFixture {
protected:
    // These accessors reach into the wired game. dc returns a reference into the roster's words,
    // so a test can set a defeat count by assigning to it.
    CPartyRoster& roster() { return *objects.roster; }
    CRosterRecord& record(int c) { return *objects.roster->records[c]; }
    int* flags() { return objects.events->eventFlags; }
    int32_t& dc(int enemy) { return objects.roster->words[Word::DefeatCounts + enemy]; }

    // A new game with the late-floor batch already done, so loading repairs nothing.
    void StartSettledGame()
    {
        // Starting from LoadGame(0) and then arming the late-floor flags gives a new game whose
        // load runs no late-floor batch. A round trip then compares against unrepaired values.
        sys().LoadGame(0);
        objects.events->ArmLateFloorFlags();
    }
    // Byte 117 of the progress file is the format version; a fresh save writes 25. Overwriting it
    // makes the next load take the migrations of an older version.
    void SetVersion(int slot, int version) { PatchFile(SlotFile(slot, "PEX01.ngd"), 117, {uint8_t(version)}); }
};

TEST_F(SaveGame, SaveThenLoadGivesBackEverySavedField)
{
    StartSettledGame();
    CPartyRoster& r = roster();
    // Every field gets a varied, non-default pattern, so a field saved to or loaded from the wrong
    // place shows up as a mismatch.
    for (int n = 0; n < 100; ++n) r.words[Word::recruitedFlags + n] = n % 3 == 0 ? 1 : 0;
    for (int i = 0; i < 200; ++i) {
        r.words[Word::achievementStates + i] = i % 3;
        r.words[Word::achievementSeen + i] = i % 2;
    }
    for (int e = 0; e < 10000; ++e) dc(e) = (e * 7) % 1000;
    dc(9002) = 1;  // the story-flag repairs find every boss counted
    dc(9307) = 0;  // and no beaten boss that would mark flags 1420 and 1415 done
    dc(9353) = 0;
    const int formation[12] = {5, 9, 1, 2, 0, 56, 3, 0, 0, 12, 0, 40};
    for (int i = 0; i < 12; ++i) r.words[Word::PartyFormation + i] = formation[i];
    // Cooldowns are stored as int8_t. The -5 written next checks that a negative value survives
    // the file as a signed byte.
    for (int i = 0; i < 1000; ++i) objects.labyrinth->FieldBossCooldown[i] = static_cast<int8_t>(i % 14);
    objects.labyrinth->FieldBossCooldown[3] = -5;
    // These values are chosen past 32 bits, such as money at 4294967296 + 7, so a save or load
    // that kept only the low half would fail.
    r.Set64(Word::totalExp, 123456789012345LL);
    r.Set64(Word::totalBattleMoney, 9876543210LL);
    r.Set64(Word::money, 4294967296LL + 7);
    r.words[Word::battlesWon] = 1234;
    r.words[Word::defeats] = 12;
    r.words[Word::deepestFloor] = 37;
    r.words[Word::corridorLevel] = 31;  // the last level: the most play records
    r.words[Word::HardMode] = 1;
    r.words[Word::jewelsExchanged] = 3;
    r.Set64(Word::statRaisesBought, 5000000000LL);
    r.Set64(Word::steps, 77777777777LL);
    r.words[Word::bestExpeditionEscapes] = 4;
    sys().playTime = 360000;
    objects.town->FavouriteRegistered[1] = 1;
    objects.town->FavouriteFormations[1][0] = 9;
    objects.town->FavouriteFormations[2][11] = 56;
    for (int n = 0; n < 10000; ++n) flags()[n] = n % 2;
    // Flags the load's repairs would change.
    flags()[53] = 2;
    flags()[1416] = 1;
    flags()[1612] = 2;
    for (int i = 0; i < 2000; ++i) {
        ItemStock::obtained[i] = i % 2;
        ItemStock::count[i] = i % 1000;
    }
    ItemStock::count[1500] = 5000;
    record(20).level = 250;
    record(20).skillPoints = -12;
    record(56).equipment[2] = 1234;
    Bytes map = BlankAutomapBytes();
    map[5] = '#';
    // Index 130 × 127 + 127 = 16637 is the last cell of the last line, just before its carriage
    // return and line feed.
    map[130 * 127 + 127] = 'D';
    WriteFileBytes(Automap(14), map);

    // Keep what was saved, then change everything and load it back.
    std::vector<int32_t> words(r.words, r.words + Word::count);
    std::vector<int> savedFlags(flags(), flags() + 10000);
    std::vector<int32_t> counts(ItemStock::count, ItemStock::count + 2000);
    std::vector<int32_t> obtained(ItemStock::obtained, ItemStock::obtained + 2000);
    ASSERT_EQ(sys().SaveGame(2), 1);
    sys().LoadGame(0);
    sys().playTime = 5;
    ASSERT_EQ(sys().LoadGame(2), 1);

    auto sameWords = [&](int first, int count, const char* what) {
        for (int i = first; i < first + count; ++i) EXPECT_EQ(r.words[i], words[i]) << what << " word " << i;
    };
    // Each range is compared word by word. A failure names the field group and the index of the
    // first word that differs.
    sameWords(Word::recruitedFlags, 100, "recruited");
    sameWords(Word::achievementStates, 400, "achievements");
    sameWords(Word::DefeatCounts, 10000, "defeat counts");
    sameWords(Word::PartyFormation, 12, "formation");
    sameWords(Word::deepestFloor, 7, "records");
    sameWords(Word::money, 29, "counters");
    // The 64-bit fields are read again through Get64 to check that both halves were restored, not
    // only the words that make them up.
    EXPECT_EQ(r.Get64(Word::money), 4294967296LL + 7);
    EXPECT_EQ(r.Get64(Word::statRaisesBought), 5000000000LL);
    EXPECT_EQ(sys().playTime, 360000);
    EXPECT_EQ(objects.labyrinth->FieldBossCooldown[3], -5);
    EXPECT_EQ(objects.labyrinth->FieldBossCooldown[13], 13);
    EXPECT_EQ(objects.town->FavouriteRegistered[1], 1);
    EXPECT_EQ(objects.town->FavouriteFormations[1][0], 9);
    EXPECT_EQ(objects.town->FavouriteFormations[2][11], 56);
    EXPECT_EQ(std::vector<int>(flags(), flags() + 10000), savedFlags);
    EXPECT_EQ(std::vector<int32_t>(ItemStock::count, ItemStock::count + 2000), counts);
    EXPECT_EQ(std::vector<int32_t>(ItemStock::obtained, ItemStock::obtained + 2000), obtained);
    EXPECT_EQ(record(20).level, 250);
    EXPECT_EQ(record(20).skillPoints, -12);
    EXPECT_EQ(record(56).equipment[2], 1234);
    EXPECT_EQ(ReadFileBytes(Automap(14)), map);
    // Floor 15 was never written, so loading the slot gives it back as a blank map.
    EXPECT_EQ(ReadFileBytes(Automap(15)), BlankAutomapBytes());
}

TEST_F(SaveGame, SavingANewGameAndLoadingItRunsTheLateFloorBatch)
{
    // A fresh new game has flag 53 at 0. The late-floor batch has not run yet, so the flags it
    // sets are still 0.
    sys().LoadGame(0);
    EXPECT_EQ(flags()[53], 0);
    EXPECT_EQ(flags()[1415], 0);
    ASSERT_EQ(sys().SaveGame(1), 1);
    ASSERT_EQ(sys().LoadGame(1), 1);
    // The load of that save runs the batch. It sets flag 53 to 2 and marks 1415, 1416, 1417 and
    // 2110 as 1, while the new game's money of 100 is kept.
    EXPECT_EQ(flags()[53], 2);
    EXPECT_EQ(flags()[1415], 1);
    EXPECT_EQ(flags()[1416], 1);
    EXPECT_EQ(flags()[1417], 1);
    EXPECT_EQ(flags()[2110], 1);
    EXPECT_EQ(roster().Get64(Word::money), 100);

    // A game saved after that carries 53 at 2: its load runs no batch, so done flags stay done.
    flags()[825] = 2;
    flags()[1416] = 2;
    ASSERT_EQ(sys().SaveGame(2), 1);
    ASSERT_EQ(sys().LoadGame(2), 1);
    EXPECT_EQ(flags()[53], 2);
    EXPECT_EQ(flags()[825], 2);
    EXPECT_EQ(flags()[1416], 2);
}

// One repair or migration: state before the save, the version written, and what the load gives.
struct RepairCase {
    const char* what;
    int version;
    void (*before)(SaveGame& t);
    void (*check)(SaveGame& t);
};

// The lambdas receive SaveGame& and are not members, so they can't call its protected helpers.
// Repairs re-exports them as public. The static_cast to Repairs& is valid because the fixture
// object really is a Repairs.
class Repairs : public SaveGame {
public:
    using SaveGame::dc;
    using SaveGame::flags;
    using SaveGame::record;
    using SaveGame::roster;
    // Recruit marks a character as recruited. Earn sets an achievement to state 2, the state the
    // slot header counts as earned; state 1 is not counted.
    void Recruit(int c) { roster().words[Word::recruitedFlags + c] = 1; }
    void Earn(int achievement) { roster().words[Word::achievementStates + achievement] = 2; }
};

TEST_F(Repairs, EachRepairAndMigrationOnACraftedSlot)
{
    const RepairCase cases[] = {
        {"item counts up to 999 survive, 1000 does not, ids from 1000 are left", 25,
         [](SaveGame&) {
             // A count of 999 is kept and 1000 is reset to 0. Item 1500 keeps 5000 because ids
             // from 1000 up are outside what this repair checks.
             ItemStock::count[5] = 221;
             ItemStock::count[6] = 999;
             ItemStock::count[7] = 1000;
             ItemStock::count[8] = 220;
             ItemStock::count[1500] = 5000;
         },
         [](SaveGame&) {
             EXPECT_EQ(ItemStock::count[5], 221);
             EXPECT_EQ(ItemStock::count[6], 999);
             EXPECT_EQ(ItemStock::count[7], 0);
             EXPECT_EQ(ItemStock::count[8], 220);
             EXPECT_EQ(ItemStock::count[1500], 5000);
         }},
        {"defeat counts of 10000 read as 0", 25,
         [](SaveGame& t) {
             // A count of exactly 10000 reads back as 0, while 9999 is kept.
             static_cast<Repairs&>(t).dc(500) = 10000;
             static_cast<Repairs&>(t).dc(501) = 9999;
         },
         [](SaveGame& t) {
             EXPECT_EQ(static_cast<Repairs&>(t).dc(500), 0);
             EXPECT_EQ(static_cast<Repairs&>(t).dc(501), 9999);
         }},
        {"story flags count their bosses", 25,
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             r.flags()[111] = 2;
             r.flags()[319] = 2;
             r.flags()[320] = 2;
             r.dc(9031) = 2;
             r.flags()[44] = 1;
         },
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             EXPECT_EQ(r.dc(9002), 5);
             EXPECT_EQ(r.dc(9030), 32);
             EXPECT_EQ(r.dc(9031), 2);
             EXPECT_EQ(r.dc(8001), 0);
         }},
        {"version 1 counts the bought raises of characters 1..19", 1,
         [](SaveGame& t) {
             // Under version 1 the load rebuilds the bought-raises total from the records of
             // characters 1..19. Here that is 4 + 6 = 10: character 20's 100 is left out, and the
             // stored 77 is replaced.
             auto& r = static_cast<Repairs&>(t);
             r.record(1).trainingRaises[0] = 4;
             r.record(19).trainingRaises[13] = 6;
             r.record(20).trainingRaises[0] = 100;
             r.roster().Set64(Word::statRaisesBought, 77);
         },
         [](SaveGame& t) { EXPECT_EQ(static_cast<Repairs&>(t).roster().Get64(Word::statRaisesBought), 10); }},
        {"version 2 keeps the bought raises", 2,
         [](SaveGame& t) { static_cast<Repairs&>(t).roster().Set64(Word::statRaisesBought, 77); },
         [](SaveGame& t) { EXPECT_EQ(static_cast<Repairs&>(t).roster().Get64(Word::statRaisesBought), 77); }},
        {"items of flags while character 29 is away", 25,
         [](SaveGame& t) {
             // With flags 516 and 614 both at 2, item 841 is given and marked obtained. Item 842
             // keeps its 3 and item 843 stays at 0.
             auto& r = static_cast<Repairs&>(t);
             r.flags()[516] = 2;
             r.flags()[614] = 2;
             ItemStock::count[842] = 3;
         },
         [](SaveGame&) {
             EXPECT_EQ(ItemStock::count[841], 1);
             EXPECT_EQ(ItemStock::obtained[841], 1);
             EXPECT_EQ(ItemStock::count[842], 3);
             EXPECT_EQ(ItemStock::count[843], 0);
         }},
        {"defeats of flagged bosses 9077..9091", 25,
         [](SaveGame& t) {
             // Flagged bosses with no defeat count get a count of 1. Boss 9078 already has 4 and
             // keeps it, and 9091, which none of these flags covers, stays at 0.
             auto& r = static_cast<Repairs&>(t);
             r.flags()[718] = 2;
             r.flags()[721] = 3;
             r.dc(9078) = 4;
         },
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             EXPECT_EQ(r.dc(9079), 1);
             EXPECT_EQ(r.dc(9077), 1);
             EXPECT_EQ(r.dc(9078), 4);
             EXPECT_EQ(r.dc(9091), 0);
         }},
        {"flag 1113 waits for 1612", 25,
         [](SaveGame& t) { static_cast<Repairs&>(t).flags()[1113] = 1; },
         [](SaveGame& t) { EXPECT_EQ(static_cast<Repairs&>(t).flags()[1113], 0); }},
        {"version 11 with achievement 65 earned gives two of item 811", 11,
         [](SaveGame& t) {
             // Version 11 with achievement 65 earned adds two of item 811 to the one held, giving
             // 3, and marks it obtained. From version 12 on, nothing is added.
             static_cast<Repairs&>(t).Earn(65);
             ItemStock::count[811] = 1;
         },
         [](SaveGame&) {
             EXPECT_EQ(ItemStock::count[811], 3);
             EXPECT_EQ(ItemStock::obtained[811], 1);
         }},
        {"version 12 with achievement 65 gives nothing more", 12,
         [](SaveGame& t) {
             static_cast<Repairs&>(t).Earn(65);
             ItemStock::count[811] = 1;
         },
         [](SaveGame&) { EXPECT_EQ(ItemStock::count[811], 1); }},
        {"version 10 rewards the beaten late bosses", 10,
         [](SaveGame& t) { static_cast<Repairs&>(t).dc(9150) = 1; },
         [](SaveGame&) {
             for (int item : {280, 276, 509, 573}) EXPECT_EQ(ItemStock::count[item], 1) << item;
             EXPECT_EQ(ItemStock::count[24], 0);
         }},
        {"version 12 refunds old training prices and buys back at the new ones", 12,
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             r.Recruit(5);
             r.record(5).trainingRaises[0] = 3;
             r.record(5).trainingRaises[7] = 4;
         },
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             // The record's price base must read as 110 for the worked numbers in the comments
             // below to hold.
             int base = r.record(5).trainingPriceBase;
             EXPECT_EQ(base, 110);
             // Refund: old prices of counts 2 and 1; buy back from count 0 while it lasts. A price
             // of 0 (a mis-read price base) stops the buying, as it does in the game, instead of
             // buying for ever.
             int64_t refund = CPartyRoster::GetOldStatRaiseCost(0, 2, base) + CPartyRoster::GetOldStatRaiseCost(0, 1, base);
             int count = 0;
             // The guard caps the loop at 100000 steps, so even a price that never exceeds the
             // refund can't hang the test.
             for (int guard = 0; guard < 100000; ++guard) {
                 const int price = CPartyRoster::GetStatRaiseCost(0, count, base);
                 if (price <= 0 || refund < price) break;
                 refund -= price;
                 count += 1;
             }
             EXPECT_EQ(r.record(5).trainingRaises[0], count);
             // At base 110 the refund is 11 + 7 = 18, which buys back at 5 and 7 but not at 11.
             EXPECT_EQ(count, 2);
             // Only stat 0 is checked against the refund loop; stat 7 is expected to keep its 4
             // raises.
             EXPECT_EQ(r.record(5).trainingRaises[7], 4);
         }},
        {"version 13 keeps the raises", 13,
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             r.Recruit(5);
             r.record(5).trainingRaises[0] = 3;
         },
         [](SaveGame& t) { EXPECT_EQ(static_cast<Repairs&>(t).record(5).trainingRaises[0], 3); }},
        {"version 15 raises the experience record to the strongest character's", 15,
         [](SaveGame& t) {
             // Under version 15 the experience record is raised to what character 30 holds: the
             // experience for levels 1..1000 at rate 100, plus its current 5.
             auto& r = static_cast<Repairs&>(t);
             r.Recruit(30);
             r.record(30).level = 1000;
             r.record(30).exp = 5;
             r.record(30).expRate = 100;  // the rate the record holds in memory; files do not keep it
             r.roster().Set64(Word::totalExp, 1000);
         },
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             int64_t expected = CPartyRoster::GetExpForLevels(1, 1000, 100) + 5;
             // The expected value is checked to be at least 2.1 billion. This makes the check
             // depend on the 64-bit total being stored in full.
             EXPECT_GE(expected, 2100000000);
             EXPECT_EQ(r.roster().Get64(Word::totalExp), expected);
         }},
        {"version 16 keeps the experience record", 16,
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             r.Recruit(30);
             r.record(30).level = 1000;
             r.roster().Set64(Word::totalExp, 1000);
         },
         [](SaveGame& t) { EXPECT_EQ(static_cast<Repairs&>(t).roster().Get64(Word::totalExp), 1000); }},
        {"version 14 starts character 48 again", 14,
         [](SaveGame& t) {
             // Under version 14 character 48 is restarted: level 1, 3 skill points, skill 3 at
             // level 0. The character's exp takes the value 4444 that the experience total held.
             auto& r = static_cast<Repairs&>(t);
             r.Recruit(48);
             r.record(48).level = 60;
             r.record(48).skillPoints = 40;
             r.record(48).skills[3].level = 2;
             r.roster().Set64(Word::totalExp, 4444);
         },
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             EXPECT_EQ(r.record(48).level, 1);
             EXPECT_EQ(r.record(48).skillPoints, 3);
             EXPECT_EQ(r.record(48).skills[3].level, 0);
             EXPECT_EQ(r.record(48).exp, 4444);
         }},
        {"version 19 reads characters 1..48 only", 19,
         [](SaveGame& t) {
             // Version 19 files hold records 1..48 only. Record 49 keeps the level 1 that
             // LoadGame(0) gave it, not the saved 33.
             auto& r = static_cast<Repairs&>(t);
             r.record(48).level = 33;
             r.record(49).level = 33;
         },
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             EXPECT_EQ(r.record(48).level, 33);
             EXPECT_EQ(r.record(49).level, 1);
         }},
        {"version 20 reads all 56", 20,
         [](SaveGame& t) { static_cast<Repairs&>(t).record(56).level = 33; },
         [](SaveGame& t) { EXPECT_EQ(static_cast<Repairs&>(t).record(56).level, 33); }},
        {"version 21 with achievement 140 trades item 861 for 881", 21,
         [](SaveGame& t) {
             static_cast<Repairs&>(t).Earn(140);
             ItemStock::count[861] = 2;
         },
         [](SaveGame&) {
             EXPECT_EQ(ItemStock::count[861], 1);
             EXPECT_EQ(ItemStock::count[881], 1);
             EXPECT_EQ(ItemStock::obtained[881], 1);
         }},
        {"the trade of item 861 leaves a count of none at none", 21,
         [](SaveGame& t) {
             // Trading with no item 861 held still gives item 881, and the count of 861 stays at 0
             // instead of going below it.
             static_cast<Repairs&>(t).Earn(140);
             ItemStock::count[861] = 0;
         },
         [](SaveGame&) {
             EXPECT_EQ(ItemStock::count[861], 0);
             EXPECT_EQ(ItemStock::count[881], 1);
         }},
        {"the late-floor batch runs when flag 53 is 0, then the floor-14 flags follow it", 25,
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             // With flag 53 at 0 the batch runs and sets it to 2. Boss 9353 beaten then takes flag
             // 1415 to 2, not the 1 the batch alone gives, and 1416 is 1.
             r.flags()[53] = 0;
             r.flags()[1415] = 0;
             r.dc(9353) = 1;
         },
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             EXPECT_EQ(r.flags()[53], 2);
             EXPECT_EQ(r.flags()[1415], 2);
             EXPECT_EQ(r.flags()[1416], 1);
         }},
        {"flag 1420 from 2020 and from boss 9307", 25,
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             // Flag 2020 done gives flag 1420 the value 1.
             r.flags()[2020] = 2;
             r.flags()[1420] = 0;
         },
         [](SaveGame& t) { EXPECT_EQ(static_cast<Repairs&>(t).flags()[1420], 1); }},
        {"character 47 opens the gates of floors 16..18", 25,
         [](SaveGame& t) {
             // With character 47 recruited, the gate flags of floors 16 and 17 become 2. Floor
             // 18's flag already holds 3 and keeps it.
             auto& r = static_cast<Repairs&>(t);
             r.Recruit(47);
             r.flags()[1610] = 1;
             r.flags()[1811] = 3;
         },
         [](SaveGame& t) {
             auto& r = static_cast<Repairs&>(t);
             EXPECT_EQ(r.flags()[1610], 2);
             EXPECT_EQ(r.flags()[1710], 2);
             EXPECT_EQ(r.flags()[1811], 3);
         }},
    };
    // Each case starts from a fresh settled game and saves to slot 5. LoadGame(0) then puts memory
    // back to a new game before slot 5 is loaded, so check sees only what the load read or
    // repaired.
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartSettledGame();
        c.before(*this);
        ASSERT_EQ(sys().SaveGame(5), 1);
        SetVersion(5, c.version);
        sys().LoadGame(0);
        ASSERT_EQ(sys().LoadGame(5), 1);
        c.check(*this);
    }
}

// ---- values a damaged progress file holds beyond what play gives

// Which value of the game a progress field loads into.
enum LoadedValue { LOADED_WORD, LOADED_WORD64, LOADED_PLAY_TIME, LOADED_PRESET_MARK };

// Each case gives a byte offset into the progress file, the big-endian bytes written there, where
// the value lands, the roster word when it is one, and the value expected after loading.
struct ProgressLimitCase {
    const char* what;
    long offset;
    Bytes bytes;
    LoadedValue into;
    int word;
    int64_t expected;
};

TEST_F(SaveGame, EachProgressFieldLoadsIntoTheRangePlayGivesIt)
{
    constexpr int64_t kMax32 = INT32_MAX;
    constexpr int64_t kMax64 = INT64_MAX;
    const ProgressLimitCase cases[] = {
        {"corridor level 7F FF FF FF", 174, {0x7F, 0xFF, 0xFF, 0xFF}, LOADED_WORD, Word::corridorLevel, 31},
        {"corridor level -16", 174, {0xFF, 0xFF, 0xFF, 0xF0}, LOADED_WORD, Word::corridorLevel, 0},
        {"corridor level 30", 174, {0, 0, 0, 30}, LOADED_WORD, Word::corridorLevel, 30},
        {"corridor level 31, the last", 174, {0, 0, 0, 31}, LOADED_WORD, Word::corridorLevel, 31},
        {"corridor level 32", 174, {0, 0, 0, 32}, LOADED_WORD, Word::corridorLevel, 31},
        {"battles won at the 32-bit maximum", 24, {0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF}, LOADED_WORD, Word::battlesWon,
         kMax32},
        {"battles won one past it: negative in 32 bits", 24, {0, 0, 0, 0, 0x80, 0, 0, 0}, LOADED_WORD,
         Word::battlesWon, 0},
        {"battles won keep their low 32 bits", 24, {0, 0, 0, 1, 0, 0, 0, 5}, LOADED_WORD, Word::battlesWon, 5},
        {"defeats of four 0xFF", 32, {0xFF, 0xFF, 0xFF, 0xFF}, LOADED_WORD, Word::defeats, 0},
        {"escapes at the maximum", 57, {0x7F, 0xFF, 0xFF, 0xFF}, LOADED_WORD, Word::escapes, kMax32},
        {"jewels exchanged, negative", 178, {0xFF, 0xFF, 0xFF, 0xFE}, LOADED_WORD, Word::jewelsExchanged, 0},
        {"deepest floor 37", 52, {37}, LOADED_WORD, Word::deepestFloor, 37},
        {"deepest floor 38", 52, {38}, LOADED_WORD, Word::deepestFloor, 37},
        {"deepest floor 255", 52, {0xFF}, LOADED_WORD, Word::deepestFloor, 37},
        {"hard mode 1", 134, {1}, LOADED_WORD, Word::HardMode, 1},
        {"hard mode 2", 134, {2}, LOADED_WORD, Word::HardMode, 1},
        {"money of eight 0xFF", 16, Bytes(8, 0xFF), LOADED_WORD64, Word::money, 0},
        {"money at the 64-bit maximum", 16, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, LOADED_WORD64,
         Word::money, kMax64},
        {"steps with the sign bit set", 73, {0x80, 0, 0, 0, 0, 0, 0, 0}, LOADED_WORD64, Word::steps, 0},
        {"steps at the maximum", 73, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, LOADED_WORD64, Word::steps,
         kMax64},
        {"play time at the maximum", 36, {0x7F, 0xFF, 0xFF, 0xFF}, LOADED_PLAY_TIME, 0, kMax32},
        {"play time one past it", 36, {0x80, 0, 0, 0}, LOADED_PLAY_TIME, 0, 0},
        {"a preset mark of 2", 135, {2}, LOADED_PRESET_MARK, 0, 1},
        {"a preset mark of 1", 135, {1}, LOADED_PRESET_MARK, 0, 1},
    };
    // One save gives the untouched file. Each case restores it before patching, so only that
    // case's bytes differ from a valid save.
    StartSettledGame();
    ASSERT_EQ(sys().SaveGame(1), 1);
    const Bytes saved = ReadFileBytes(SlotFile(1, "PEX01.ngd"));
    for (const ProgressLimitCase& c : cases) {
        WriteFileBytes(SlotFile(1, "PEX01.ngd"), saved);
        PatchFile(SlotFile(1, "PEX01.ngd"), c.offset, c.bytes);
        ASSERT_EQ(sys().LoadGame(1), 1) << c.what;
        int64_t got = 0;
        switch (c.into) {
        case LOADED_WORD: got = roster().words[c.word]; break;
        case LOADED_WORD64: got = roster().Get64(c.word); break;
        case LOADED_PLAY_TIME: got = sys().playTime; break;
        case LOADED_PRESET_MARK: got = objects.town->FavouriteRegistered[0]; break;
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST_F(SaveGame, TheCorridorGateEntersALoadedLevelInsideTheCorridor)
{
    struct Case {
        Bytes level;
        int floor;
    };
    // Each case gives the patched level and the floor the gate should enter. A maximal level
    // enters floor 31, a negative one floor 1, and level 29 floor 30.
    const Case cases[] = {{{0x7F, 0xFF, 0xFF, 0xFF}, 31}, {{0xFF, 0xFF, 0xFF, 0xF0}, 1}, {{0, 0, 0, 29}, 30}};
    StartSettledGame();
    ASSERT_EQ(sys().SaveGame(1), 1);
    for (const Case& c : cases) {
        // The patches are not undone between cases. Each one rewrites the same four bytes, so the
        // next case overwrites the last.
        PatchFile(SlotFile(1, "PEX01.ngd"), 174, c.level);
        ASSERT_EQ(sys().LoadGame(1), 1);
        // The gate's entry, on the frame its fade ends.
        objects.town->CorridorGateState = 10;
        sys().sceneTimer = 120;
        objects.town->UpdateCorridorGate();
        EXPECT_EQ(sys().sceneState, SCENE_LABYRINTH);
        EXPECT_EQ(objects.labyrinth->EndlessMode, 1);
        EXPECT_EQ(objects.labyrinth->Floor, c.floor);
        // The enemy level follows the floor; floor 30, for example, gives 200 + 90 = 290.
        EXPECT_EQ(objects.labyrinth->EnemyLv, 200 + 3 * c.floor);
        // The scene goes back to town so the next case's gate update starts from the town again.
        sys().sceneState = SCENE_TOWN;
    }
}

TEST_F(SaveGame, APlayTimeLoadedAtItsMaximumStaysThere)
{
    StartSettledGame();
    ASSERT_EQ(sys().SaveGame(1), 1);
    // 0x7FFFFFFE is one second below INT32_MAX. With playFrame at 0, sixty timer updates are
    // expected to add that last second.
    PatchFile(SlotFile(1, "PEX01.ngd"), 36, {0x7F, 0xFF, 0xFF, 0xFE});
    ASSERT_EQ(sys().LoadGame(1), 1);
    sys().playFrame = 0;
    for (int frame = 0; frame < 60; ++frame) sys().UpdateTimers();
    EXPECT_EQ(sys().playTime, INT32_MAX);
    // Another 120 updates would add two more seconds, but the play time must stay at INT32_MAX
    // instead of wrapping to a negative value.
    for (int frame = 0; frame < 120; ++frame) sys().UpdateTimers();
    EXPECT_EQ(sys().playTime, INT32_MAX);
}

TEST_F(SaveGame, ALoadOfAMissingOrTruncatedStateFileChangesNothing)
{
    StartSettledGame();
    ASSERT_EQ(sys().SaveGame(4), 1);
    struct Case {
        const char* name;
        long size;  // -1: removed
    };
    // Each damaged file makes the load fail: PKO01 removed, EVF01 one byte short of its 10000,
    // PEX01 at 181 of its 217 bytes, and PCF01 empty.
    const Case cases[] = {{"PKO01.ngd", -1}, {"EVF01.ngd", 9999}, {"PEX01.ngd", 181}, {"PCF01.ngd", 0}};
    for (const Case& c : cases) {
        // Saving again before each case undoes the damage of the previous one, so each load meets
        // exactly one bad file.
        ASSERT_EQ(sys().SaveGame(4), 1);
        if (c.size < 0) {
            fs::remove(SlotFile(4, c.name));
        } else {
            fs::resize_file(SlotFile(4, c.name), c.size);
        }
        // These in-memory values differ from what slot 4 holds. A load that failed partway but had
        // already written some state would change one of them.
        roster().Set64(Word::money, 12345);
        flags()[500] = 1;
        record(2).level = 66;
        sys().playTime = 42;
        EXPECT_EQ(sys().LoadGame(4), 0) << c.name;
        EXPECT_EQ(roster().Get64(Word::money), 12345) << c.name;
        EXPECT_EQ(flags()[500], 1) << c.name;
        EXPECT_EQ(record(2).level, 66) << c.name;
        EXPECT_EQ(sys().playTime, 42) << c.name;
    }
    // A slot that was never saved.
    EXPECT_EQ(sys().LoadGame(1), 0);
    // Slot 1 was never saved and slot 6 has no directory, so both loads return 0.
    EXPECT_EQ(sys().LoadGame(6), 0);
}

TEST_F(SaveGame, AutomapCopies)
{
    StartSettledGame();
    Bytes explored = BlankAutomapBytes();
    explored[0] = '#';
    explored[130 * 64 + 64] = '>';
    WriteFileBytes(Automap(30), explored);
    // OD99 is outside floors 1..50. Saving must not copy it, and loading must not touch it.
    WriteFileBytes("data/OD99.txt", Bytes{'x'});
    ASSERT_EQ(sys().SaveGame(2), 1);
    EXPECT_EQ(ReadFileBytes(Copy(2, 30)), explored);

    // A copy that is missing gives a blank map; the other floors come back as saved.
    WriteFileBytes(Automap(30), BlankAutomapBytes());
    WriteFileBytes(Automap(31), explored);
    ASSERT_EQ(sys().LoadGame(2), 1);
    EXPECT_EQ(ReadFileBytes(Automap(30)), explored);
    EXPECT_EQ(ReadFileBytes(Automap(31)), BlankAutomapBytes());
    // With the floor-30 copy removed, loading still succeeds and writes a blank map for that
    // floor.
    fs::remove(Copy(2, 30));
    ASSERT_EQ(sys().LoadGame(2), 1);
    EXPECT_EQ(ReadFileBytes(Automap(30)), BlankAutomapBytes());
    EXPECT_EQ(ReadFileBytes("data/OD99.txt"), Bytes{'x'});
}

TEST_F(SaveGame, AnAutomapWithLineFeedEndsIsReadShiftedAndWrittenWithCarriageReturns)
{
    // The source has 128 lines of 128 letters, each ended by a lone line feed. That is 129 bytes a
    // line and 16512 in all, 128 bytes short of the 16640 a map takes.
    Bytes lf;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) lf.push_back(static_cast<uint8_t>('A' + y % 26));
        lf.push_back(10);
    }
    WriteFileBytes(Automap(7), lf);
    ASSERT_EQ(sys().SaveFloorMap(1, 7), 1);
    Bytes copy = ReadFileBytes(Copy(1, 7));
    // The copy is still written at the full map size. Each line ends in a carriage return and a
    // line feed whatever the source held.
    ASSERT_EQ(copy.size(), 16640u);
    // Each skip of two bytes also drops a character: line 1 starts one character into the
    // source's second line and takes its line feed as its last cell.
    EXPECT_EQ(copy[0], 'A');
    EXPECT_EQ(copy[127], 'A');
    EXPECT_EQ(copy[128], 13);
    EXPECT_EQ(copy[129], 10);
    EXPECT_EQ(copy[130], 'B');
    EXPECT_EQ(copy[130 + 126], 'B');
    EXPECT_EQ(copy[130 + 127], 10);
    // The last line begins with the source's last character; past the end every cell is 255.
    EXPECT_EQ(copy[130 * 127], 'X');
    EXPECT_EQ(copy[130 * 127 + 1], 10);
    EXPECT_EQ(copy[130 * 127 + 2], 255);
    EXPECT_EQ(copy[130 * 127 + 127], 255);
    EXPECT_EQ(copy[16638], 13);
    EXPECT_EQ(copy[16639], 10);
}

TEST_F(SaveGame, SlotHeaderOfASaveAndOfMissingOrShortFiles)
{
    StartSettledGame();
    CPartyRoster& r = roster();
    // Record 0 and the new game's records 1..4 are counted, giving 5. Record 60 lies outside the
    // counted range and adds nothing.
    r.words[Word::recruitedFlags + 0] = 1;
    r.words[Word::recruitedFlags + 60] = 1;  // outside the counted range
    // Only state 2 counts as earned, so achievements 3 and 4 give a count of 1.
    r.words[Word::achievementStates + 3] = 2;
    r.words[Word::achievementStates + 4] = 1;
    r.words[Word::deepestFloor] = 37;
    // Battles won above 65535, money above 32 bits and a play time of 86399 check that the header
    // keeps each value at full width.
    r.words[Word::battlesWon] = 70000;
    r.Set64(Word::money, 5000000000LL);
    sys().playTime = 86399;
    ASSERT_EQ(sys().SaveGame(1), 1);
    sys().ReadSlotHeader(1);
    const SlotHeader& h = objects.town->SlotHeaderView;
    EXPECT_EQ(h.used, 1);
    EXPECT_EQ(h.playTime, 86399);
    EXPECT_EQ(h.deepestFloor, 37);
    EXPECT_EQ(h.money, 5000000000LL);
    EXPECT_EQ(h.battlesWon, 70000);
    EXPECT_EQ(h.recruitedCount, 5);
    EXPECT_EQ(h.achievementsEarned, 1);

    // Slot 2 gets a header of only 4 bytes, which reads as an unused slot. Slots 0 and 3 have no
    // saved header at all.
    WriteFileBytes(SlotFile(2, "SHD01.ngd"), Bytes{1, 0, 0, 1});
    const int emptyOnes[] = {0, 2, 3};
    for (int slot : emptyOnes) {
        // Reading slot 1 first fills the view with a used header, so each empty read must clear
        // the view instead of leaving the previous slot's values.
        sys().ReadSlotHeader(1);
        sys().ReadSlotHeader(slot);
        EXPECT_EQ(h.used, 0) << slot;
        EXPECT_EQ(h.money, 0) << slot;
        EXPECT_EQ(h.playTime, 0) << slot;
    }
}

// ---- the settings file

class Settings : public savetest::SaveFixture {};

TEST_F(Settings, WritingKeepsTheClearMarkersAndFillsTheReservedBytes)
{
    // The old file carries 1, 0, 1 in bytes 7..9, which the write must keep while replacing the
    // seven settings before them.
    WriteFileBytes("save/sys.ngd", Bytes{1, 2, 3, 4, 5, 6, 7, 1, 0, 1});
    sys().bgmVolume = 200;
    sys().seVolume = 0;
    sys().screenEffect = 0;
    sys().blurStrength = 150;
    sys().glowStrength = 50;
    sys().textSpeed = 5;
    sys().labyrinthEffect = 1;
    sys().WriteSettings();
    Bytes expected = {200, 0, 0, 150, 50, 5, 1, 1, 0, 1};
    // The written file is 106 bytes: seven settings, the three kept bytes, and zeros up to byte
    // 105.
    expected.resize(106, 0);
    EXPECT_EQ(ReadFileBytes("save/sys.ngd"), expected);
}

TEST_F(Settings, ALongerFileKeepsItsTail)
{
    // A 120-byte file of 9s keeps bytes 7..9 and 106..119. The seven default settings are written
    // over its start, and bytes 10..105 are zeroed.
    Bytes file(120, 9);
    WriteFileBytes("save/sys.ngd", file);
    sys().WriteSettings();
    Bytes bytes = ReadFileBytes("save/sys.ngd");
    ASSERT_EQ(bytes.size(), 120u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 10), (Bytes{32, 16, 1, 80, 10, 1, 0, 9, 9, 9}));
    EXPECT_EQ(Bytes(bytes.begin() + 10, bytes.begin() + 106), Bytes(96, 0));
    EXPECT_EQ(Bytes(bytes.begin() + 106, bytes.end()), Bytes(14, 9));
}

TEST_F(Settings, ReadingKeepsEachSettingInItsRangeAndGivesTheInitialValueOutsideIt)
{
    struct Case {
        const char* what;
        Bytes file;
        int expected[7];  // music, effects, screen effect, blur, glow, text speed, labyrinth effect
    };
    // The valid ranges, as these cases show, are 0..255 for the volumes, 0..1 for the screen and
    // labyrinth effects, 0..150 for blur, 0..50 for glow and 1..5 for text speed. A value past its
    // range gives the initial value, such as 80 for blur or 10 for glow.
    const Case cases[] = {
        {"each at its low end", {0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 1, 0}},
        {"each at its high end", {255, 255, 1, 150, 50, 5, 1}, {255, 255, 1, 150, 50, 5, 1}},
        {"each one past its end", {255, 255, 2, 151, 51, 6, 2}, {255, 255, 1, 80, 10, 1, 0}},
        {"text speed 0", {9, 9, 1, 9, 9, 0, 1}, {9, 9, 1, 9, 9, 1, 1}},
        {"a file of zeros, as a crash could leave", Bytes(106, 0), {0, 0, 0, 0, 0, 1, 0}},
        {"a file of 0xFF", Bytes(106, 0xFF), {255, 255, 1, 80, 10, 1, 0}},
    };
    for (const Case& c : cases) {
        WriteFileBytes("save/sys.ngd", c.file);
        // Text speed is set to 4 before each read. An out-of-range text speed must then load as
        // the initial 1, not keep the 4 from before the read.
        sys().textSpeed = 4;
        sys().ReadSettings();
        const int got[7] = {sys().bgmVolume,    sys().seVolume,  sys().screenEffect,   sys().blurStrength,
                            sys().glowStrength, sys().textSpeed, sys().labyrinthEffect};
        EXPECT_EQ(std::vector<int>(got, got + 7), std::vector<int>(c.expected, c.expected + 7)) << c.what;
    }
}

TEST_F(Settings, TheFileIsReplacedWholeOrLeftAsItWas)
{
    // A link at the file's name that points nowhere is replaced by the file; nothing is made
    // where it pointed.
    fs::create_symlink("elsewhere.ngd", "save/sys.ngd");
    sys().textSpeed = 3;
    sys().WriteSettings();
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status("save/sys.ngd")));
    EXPECT_FALSE(fs::exists(fs::symlink_status("save/elsewhere.ngd")));
    Bytes expected = {32, 16, 1, 80, 10, 3, 0};
    expected.resize(106, 0);
    EXPECT_EQ(ReadFileBytes("save/sys.ngd"), expected);

    // A write that cannot finish (the disk full) leaves the old file byte for byte.
    Bytes old = {1, 2, 1, 4, 5, 2, 1, 1, 0, 1};
    old.resize(130, 7);
    WriteFileBytes("save/sys.ngd", old);
    {
        savetest::FileSizeLimit disk;
        // After each failed write the old bytes must still be in place, and no save/sys.ngd.tmp
        // may be left behind.
        for (unsigned long limit : {0ul, 50ul, 106ul, 129ul}) {
            disk.Set(limit);
            sys().WriteSettings();
            disk.Lift();
            EXPECT_EQ(ReadFileBytes("save/sys.ngd"), old) << limit;
            EXPECT_FALSE(fs::exists("save/sys.ngd.tmp")) << limit;
        }
    }
    // With the limit lifted, the write succeeds. Text speed 3 and labyrinth effect 0 go into bytes
    // 5..6, the kept 1, 0, 1 into 7..9, and the old tail of 7s from 106 on is kept.
    sys().WriteSettings();
    Bytes written = ReadFileBytes("save/sys.ngd");
    ASSERT_EQ(written.size(), 130u);
    EXPECT_EQ(Bytes(written.begin() + 5, written.begin() + 10), (Bytes{3, 0, 1, 0, 1}));
    EXPECT_EQ(Bytes(written.begin() + 106, written.end()), Bytes(24, 7));
}

TEST_F(Settings, AMissingFileKeepsTheDefaultsAndIsCreatedOnWrite)
{
    // With no file present, reading keeps the defaults. Labyrinth effect is set to 0 first, and
    // the write then creates the file at 106 bytes.
    sys().labyrinthEffect = 0;
    sys().ReadSettings();
    EXPECT_EQ(sys().bgmVolume, 32);
    EXPECT_EQ(sys().seVolume, 16);
    EXPECT_EQ(sys().screenEffect, 1);
    EXPECT_EQ(sys().blurStrength, 80);
    EXPECT_EQ(sys().glowStrength, 10);
    EXPECT_EQ(sys().textSpeed, 1);
    EXPECT_EQ(sys().labyrinthEffect, 0);
    sys().WriteSettings();
    Bytes expected = {32, 16, 1, 80, 10, 1, 0};
    expected.resize(106, 0);
    EXPECT_EQ(ReadFileBytes("save/sys.ngd"), expected);
}

TEST_F(Settings, AShortFileGivesWhatItHasAndTheDefaultsForTheRest)
{
    // A 2-byte file sets only music and effects to 100 and 50. Every later setting keeps its
    // default.
    WriteFileBytes("save/sys.ngd", Bytes{100, 50});
    sys().ReadSettings();
    EXPECT_EQ(sys().bgmVolume, 100);
    EXPECT_EQ(sys().seVolume, 50);
    EXPECT_EQ(sys().screenEffect, 1);
    EXPECT_EQ(sys().labyrinthEffect, 0);
}

}  // namespace
