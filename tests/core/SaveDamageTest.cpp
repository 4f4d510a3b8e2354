// Save slots on a damaged disk: a slot is replaced whole or not at all, anything that is not a
// regular file reads as missing, an interrupted swap is resolved at start-up, a load or a new
// game whose working maps cannot be written changes nothing, a link or leftover at a temporary
// name is neither written through nor left, and a seeded run of cut, flipped, filled, replaced
// and limit-valued files never gets past the readers' checks.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/SaveFiles.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "tables/ClassTable.h"
#include "town/CTown.h"
#include "tests/core/SaveTestSupport.h"

using savetest::BlankAutomapBytes;
using savetest::Bytes;
using savetest::FolderBytes;
using savetest::ReadFolder;
using savetest::ReadFileBytes;
using savetest::SlotFile;
using savetest::WriteFileBytes;

namespace fs = std::filesystem;

namespace {

// What the game holds of a slot in memory, for telling whether a load touched it.
struct GameMemory {
    std::vector<int32_t> words;
    std::vector<uint8_t> records;
    std::vector<int> flags;
    std::vector<int32_t> counts;
    std::vector<int32_t> obtained;
    std::vector<int8_t> cooldowns;
    std::vector<int> presets;
    int playTime = 0;
    bool operator==(const GameMemory&) const = default;
};

// Fills m in place: the damage run takes two snapshots a case, and fresh buffers each time
// would cost more than the load.
void Snapshot(const LongLivedObjects& o, GameMemory& m)
{
    const CPartyRoster& r = *o.roster;
    m.words.assign(r.words, r.words + Word::count);
    m.records.resize(sizeof(CRosterRecord) * kRosterSize);
    for (int c = 0; c < kRosterSize; ++c) {
        memcpy(m.records.data() + sizeof(CRosterRecord) * c, static_cast<const void*>(r.records[c]),
               sizeof(CRosterRecord));
    }
    m.flags.assign(o.events->eventFlags, o.events->eventFlags + kEventFlags);
    m.counts.assign(ItemStock::count, ItemStock::count + kItemIds);
    m.obtained.assign(ItemStock::obtained, ItemStock::obtained + kItemIds);
    m.cooldowns.assign(o.labyrinth->FieldBossCooldown, o.labyrinth->FieldBossCooldown + 1000);
    m.presets.assign(o.town->FavouriteRegistered, o.town->FavouriteRegistered + 3);
    for (const auto& preset : o.town->FavouriteFormations) m.presets.insert(m.presets.end(), preset, preset + 12);
    m.playTime = o.system->playTime;
}

GameMemory Snapshot(const LongLivedObjects& o)
{
    GameMemory m;
    Snapshot(o, m);
    return m;
}

// The fields of the progress file PEX01.ngd and the most play puts in each (word -1: not a
// roster word). 32-bit fields keep their low 32 bits.
struct DamageProgressField {
    int offset;
    int width;
    int word;
    bool wide;  // a 64-bit roster value
    int64_t most;
};
constexpr int64_t kDamageMax32 = INT32_MAX;
constexpr int64_t kDamageMax64 = INT64_MAX;
constexpr DamageProgressField kDamageProgressFields[] = {
    {0, 8, Word::totalExp, true, kDamageMax64},
    {8, 8, Word::totalBattleMoney, true, kDamageMax64},
    {16, 8, Word::money, true, kDamageMax64},
    {24, 8, Word::battlesWon, false, kDamageMax32},
    {32, 4, Word::defeats, false, kDamageMax32},
    {36, 4, -1, false, kDamageMax32},  // play time
    {40, 4, Word::chestsOpened, false, kDamageMax32},
    {44, 4, Word::itemsCrafted, false, kDamageMax32},
    {48, 4, Word::reservedCounter, false, kDamageMax32},
    {52, 1, Word::deepestFloor, false, 37},
    {53, 4, Word::lockedChestsOpened, false, kDamageMax32},
    {57, 4, Word::escapes, false, kDamageMax32},
    {61, 4, Word::labyrinthEntries, false, kDamageMax32},
    {65, 4, Word::itemsDropped, false, kDamageMax32},
    {69, 4, Word::fieldBossesDefeated, false, kDamageMax32},
    {73, 8, Word::steps, true, kDamageMax64},
    {81, 8, Word::shopSpending, true, kDamageMax64},
    {89, 8, Word::shopSales, true, kDamageMax64},
    {97, 8, Word::bestExpeditionExp, true, kDamageMax64},
    {105, 8, Word::bestExpeditionMoney, true, kDamageMax64},
    {113, 4, Word::bestExpeditionDrops, false, kDamageMax32},
    {117, 1, -1, false, 255},  // the format version
    {118, 8, Word::statRaisesBought, true, kDamageMax64},
    {126, 4, Word::bestExpeditionWins, false, kDamageMax32},
    {130, 4, Word::bestExpeditionEscapes, false, kDamageMax32},
    {134, 1, Word::HardMode, false, 1},
    {135, 1, -1, false, 1},  // the three preset marks
    {136, 1, -1, false, 1},
    {137, 1, -1, false, 1},
    {174, 4, Word::corridorLevel, false, 31},
    {178, 4, Word::jewelsExchanged, false, kDamageMax32},
};

// The values of a loaded slot that index tables or count things must lie where play keeps them.
void ExpectLoadedValuesInRange(const LongLivedObjects& o, const std::string& what)
{
    const CPartyRoster& r = *o.roster;
    for (int i = 0; i < kFormationSlots; ++i) {
        const int32_t n = r.words[Word::PartyFormation + i];
        ASSERT_TRUE(n >= 0 && n <= kLastCharacter) << what << " formation " << i << " = " << n;
    }
    for (const auto& preset : o.town->FavouriteFormations) {
        for (int n : preset) ASSERT_TRUE(n >= 0 && n <= kLastCharacter) << what << " preset " << n;
    }
    int badCount = -1;
    for (int e = 0; e < kEnemyNumbers && badCount < 0; ++e) {
        const int32_t n = r.words[Word::DefeatCounts + e];
        if (n < 0 || n >= 10000) badCount = e;
    }
    ASSERT_EQ(badCount, -1) << what << ": defeat count out of range";
    int badItem = -1;
    for (int i = 0; i < 1000 && badItem < 0; ++i) {
        if (ItemStock::count[i] < 0) badItem = i;
    }
    ASSERT_EQ(badItem, -1) << what << ": negative item count";
    for (const DamageProgressField& field : kDamageProgressFields) {
        if (field.word < 0) continue;
        const int64_t v = field.wide ? r.Get64(field.word) : r.words[field.word];
        ASSERT_TRUE(v >= 0 && v <= field.most) << what << ": progress field at " << field.offset << " = " << v;
    }
    ASSERT_GE(o.system->playTime, 0) << what;
    for (int used : o.town->FavouriteRegistered) ASSERT_TRUE(used == 0 || used == 1) << what << " preset mark";
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        const CRosterRecord& rec = *r.records[c];
        ASSERT_TRUE(rec.subclass == 0 || FindClassRow(rec.subclass) != nullptr) << what << " subclass of " << c;
        for (int32_t item : rec.equipment) {
            ASSERT_TRUE(item == 0 || ItemStock::IsValidId(item)) << what << " equipment of " << c;
        }
    }
}

class SaveDamage : public savetest::SaveFixture {
protected:
    CPartyRoster& roster() { return *objects.roster; }
};

// ---- a folder where a file should be

TEST_F(SaveDamage, AFolderInPlaceOfASlotFileReadsAsMissing)
{
    SaveGameInto(1, 4321);
    struct Case {
        const char* name;
        bool refused;  // else the file's fallback for a missing file applies
    };
    const Case cases[] = {{"EEN01.ngd", true}, {"PCF01.ngd", true}, {"PEX01.ngd", true},
                          {"C05.ngd", false},  {"D01.txt", false},  {"SHD01.ngd", false}};
    for (const Case& c : cases) {
        const std::string path = SlotFile(1, c.name);
        const Bytes kept = ReadFileBytes(path);
        fs::remove(path);
        fs::create_directory(path);

        WriteFileBytes("data/OD01.txt", Bytes(16640, '#'));
        sys().LoadGame(0);
        roster().Set64(Word::money, 99);
        const GameMemory before = Snapshot(objects);
        const int loaded = sys().LoadGame(1);
        if (c.refused) {
            EXPECT_EQ(loaded, 0) << c.name;
            EXPECT_TRUE(Snapshot(objects) == before) << c.name;
        } else {
            EXPECT_EQ(loaded, 1) << c.name;
            EXPECT_EQ(roster().Get64(Word::money), 4321) << c.name;
        }
        if (strcmp(c.name, "C05.ngd") == 0) {
            EXPECT_EQ(objects.roster->records[5]->level, 1);
            EXPECT_EQ(objects.roster->records[5]->skillPoints, 3);
        }
        if (strcmp(c.name, "D01.txt") == 0) {
            EXPECT_EQ(ReadFileBytes("data/OD01.txt"), BlankAutomapBytes());
        }
        sys().ReadSlotHeader(1);
        const int used = sys().ReadSlotUsedFlag(1);
        EXPECT_EQ(objects.town->SlotHeaderView.used, used) << c.name;
        EXPECT_EQ(used, strcmp(c.name, "SHD01.ngd") == 0 ? 0 : 1) << c.name;

        fs::remove(path);
        WriteFileBytes(path, kept);
    }
    // The settings file: a folder keeps the defaults and is not written over. The player is
    // told once, however often an option changes.
    fs::create_directory("save/sys.ngd");
    sys().bgmVolume = 32;
    sys().ReadSettings();
    EXPECT_EQ(sys().bgmVolume, 32);
    testing::internal::CaptureStderr();
    sys().WriteSettings();
    sys().WriteSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "duskhollow: save/sys.ngd: is a folder; the settings cannot be saved\n");
    EXPECT_TRUE(fs::is_directory("save/sys.ngd"));
    EXPECT_FALSE(fs::exists(fs::symlink_status("save/sys.ngd.tmp")));
}

// ---- a save is the whole new slot or none of it

TEST_F(SaveDamage, AFailedSaveAnywhereLeavesTheOldSlotByteForByte)
{
    SaveGameInto(2, 555);
    const FolderBytes before = ReadFolder("save/save2");
    ASSERT_EQ(before.size(), 117u);
    roster().Set64(Word::money, 777);

    // A folder in the way of each state file, of the first, a middle and the last character
    // file and automap copy, and of the header, in turn.
    static std::string blocked;
    KitTest_SetFileOpenHook([](const char* path, const char* mode) {
        const std::string p = path;
        if (mode[0] == 'w' && p.size() >= blocked.size() && p.compare(p.size() - blocked.size(), blocked.size(), blocked) == 0) {
            fs::create_directory(p);
        }
    });
    const char* const names[] = {"PCF01.ngd", "PAM01.ngd", "PAC01.ngd", "PKO01.ngd", "PPC01.ngd", "FOE01.ngd",
                                 "PEX01.ngd", "EVF01.ngd", "EEF01.ngd", "EEN01.ngd", "C01.ngd",   "C28.ngd",
                                 "C56.ngd",   "D01.txt",   "D25.txt",   "D50.txt",   "SHD01.ngd"};
    for (const std::string name : names) {
        blocked = "/" + name;
        EXPECT_EQ(sys().SaveGame(2), 0) << name;
        ASSERT_EQ(ReadFolder("save/save2"), before) << "after a folder at " << name;
    }
    KitTest_SetFileOpenHook(nullptr);

    // The disk full at several sizes: no file may grow past the limit.
    {
        savetest::FileSizeLimit disk;
        for (unsigned long limit : {0ul, 1ul, 99ul, 100ul, 199ul, 372ul, 19999ul}) {
            disk.Set(limit);
            const int saved = sys().SaveGame(2);
            disk.Lift();
            EXPECT_EQ(saved, 0) << limit;
            ASSERT_EQ(ReadFolder("save/save2"), before) << "after a limit of " << limit;
        }
    }

    // Nothing is left beside the slot, and the next save goes through.
    EXPECT_FALSE(fs::exists("save/save2.new"));
    EXPECT_FALSE(fs::exists("save/save2.old"));
    ASSERT_EQ(sys().SaveGame(2), 1);
    ASSERT_EQ(sys().LoadGame(2), 1);
    EXPECT_EQ(roster().Get64(Word::money), 777);
    // The header came with the files it sums up.
    sys().ReadSlotHeader(2);
    EXPECT_EQ(objects.town->SlotHeaderView.money, 777);
}

TEST_F(SaveDamage, ASaveReplacesWhatStandsAtAFileNameAndKeepsTheRestOfTheFolder)
{
    SaveGameInto(3, 100);
    fs::remove(SlotFile(3, "EEN01.ngd"));
    fs::create_directories(SlotFile(3, "EEN01.ngd") + "/inner");
    fs::remove(SlotFile(3, "D50.txt"));
    fs::create_directory(SlotFile(3, "D50.txt"));
    WriteFileBytes(SlotFile(3, "notes.txt"), Bytes{'h', 'i'});

    roster().Set64(Word::money, 2024);
    ASSERT_EQ(sys().SaveGame(3), 1);
    EXPECT_EQ(ReadFileBytes(SlotFile(3, "EEN01.ngd")).size(), 4000u);
    EXPECT_EQ(ReadFileBytes(SlotFile(3, "D50.txt")).size(), 16640u);
    EXPECT_EQ(ReadFileBytes(SlotFile(3, "notes.txt")), (Bytes{'h', 'i'}));
    sys().ReadSlotHeader(3);
    EXPECT_EQ(objects.town->SlotHeaderView.money, 2024);
    EXPECT_EQ(ReadFolder("save/save3").size(), 118u);
    ASSERT_EQ(sys().LoadGame(3), 1);
    EXPECT_EQ(roster().Get64(Word::money), 2024);

    // A slot without its folder, or one made read-only, is not saved into.
    EXPECT_EQ(sys().SaveGame(4), 1);
    fs::remove_all("save/save4");
    EXPECT_EQ(sys().SaveGame(4), 0);
    EXPECT_FALSE(fs::exists("save/save4"));
}

TEST_F(SaveDamage, ASwapCutOffHalfWayIsResolvedToOneCompleteSlot)
{
    SaveGameInto(1, 111);
    const FolderBytes oldSlot = ReadFolder("save/save1");
    roster().Set64(Word::money, 222);
    ASSERT_EQ(sys().SaveGame(1), 1);
    const FolderBytes newSlot = ReadFolder("save/save1");
    ASSERT_NE(oldSlot, newSlot);

    struct Case {
        const char* what;
        bool slot, fresh, old;  // which folders the stop left
        const FolderBytes* expected;
    };
    const Case cases[] = {
        {"stopped while writing the new folder", true, true, false, &oldSlot},
        {"stopped between the two renames", false, true, true, &oldSlot},
        {"stopped before the old folder was removed", true, false, true, &newSlot},
    };
    for (const Case& c : cases) {
        fs::remove_all("save/save1");
        // The slot folder holds the new game only once the second rename is done.
        const FolderBytes& inSlot = c.old && c.slot ? newSlot : oldSlot;
        auto make = [](const std::string& folder, const FolderBytes& files) {
            fs::create_directory(folder);
            for (const auto& [name, bytes] : files) WriteFileBytes(folder + "/" + name, bytes);
        };
        if (c.slot) make("save/save1", inSlot);
        if (c.fresh) make("save/save1.new", newSlot);
        if (c.old) make("save/save1.old", oldSlot);
        ResolveInterruptedSaves();
        EXPECT_EQ(ReadFolder("save/save1"), *c.expected) << c.what;
        EXPECT_FALSE(fs::exists("save/save1.new")) << c.what;
        EXPECT_FALSE(fs::exists("save/save1.old")) << c.what;
    }
}

// ---- the working maps of a load or a new game

TEST_F(SaveDamage, ALoadOrANewGameThatCannotWriteTheWorkingMapsChangesNothing)
{
    SaveGameInto(1, 4321);
    // The game played before has explored floor 7; slot 1's copy of it is blank.
    WriteFileBytes("data/OD07.txt", Bytes(16640, '#'));
    roster().Set64(Word::money, 99);

    static std::string blockedTemp;
    KitTest_SetFileOpenHook([](const char* path, const char* mode) {
        if (mode[0] == 'w' && !blockedTemp.empty() && blockedTemp == path) fs::create_directory(path);
    });
    savetest::FileSizeLimit disk;

    enum Block { TEMP_FILE, FOLDER_AT_NAME, DISK_FULL, READ_ONLY };
    struct Case {
        const char* what;
        Block block;
    };
    std::vector<Case> cases = {{"a map's temporary file cannot be created", TEMP_FILE},
                               {"a folder stands at a map's name", FOLDER_AT_NAME},
                               {"the disk is too full for one map", DISK_FULL}};
    if (geteuid() != 0) cases.push_back({"data/ is read-only", READ_ONLY});  // root writes anyway
    for (const Case& c : cases) {
        for (int slot : {1, 0}) {
            const std::string what = std::string(c.what) + (slot == 0 ? ", new game" : ", load");
            switch (c.block) {
            case TEMP_FILE: blockedTemp = "data/OD25.txt.tmp"; break;
            case FOLDER_AT_NAME:
                fs::remove("data/OD50.txt");
                fs::create_directory("data/OD50.txt");
                break;
            case DISK_FULL: break;
            case READ_ONLY: fs::permissions("data", fs::perms::owner_read | fs::perms::owner_exec); break;
            }
            const GameMemory before = Snapshot(objects);
            const FolderBytes dataBefore = ReadFolder("data");
            if (c.block == DISK_FULL) disk.Set(16640 - 1);
            const int result = sys().LoadGame(slot);
            disk.Lift();
            blockedTemp.clear();
            fs::permissions("data", fs::perms::owner_all);
            EXPECT_EQ(result, 0) << what;
            EXPECT_TRUE(Snapshot(objects) == before) << what << ": the game in memory changed";
            EXPECT_EQ(ReadFolder("data"), dataBefore) << what << ": data/ changed";
            if (c.block == FOLDER_AT_NAME) {
                fs::remove("data/OD50.txt");
                WriteFileBytes("data/OD50.txt", Bytes(16640, '.'));
            }
        }
    }
    KitTest_SetFileOpenHook(nullptr);

    // With the way clear the load goes through, and floor 7 shows slot 1's map.
    ASSERT_EQ(sys().LoadGame(1), 1);
    EXPECT_EQ(roster().Get64(Word::money), 4321);
    EXPECT_EQ(ReadFileBytes("data/OD07.txt"), BlankAutomapBytes());
}

// ---- what else stands in and beside a slot folder

TEST_F(SaveDamage, StartUpRemovesLeftoversBesideASlotThatAreNoFolders)
{
    SaveGameInto(1, 111);
    SaveGameInto(2, 222);
    const FolderBytes slot1 = ReadFolder("save/save1");
    WriteFileBytes("save/save1.new", Bytes{'x'});
    ASSERT_EQ(mkfifo("save/save1.old", 0600), 0);
    fs::create_directory_symlink("save1", "save/save2.old");  // a link to another slot
    ResolveInterruptedSaves();
    for (const char* leftover : {"save/save1.new", "save/save1.old", "save/save2.old"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(leftover))) << leftover;
    }
    EXPECT_EQ(ReadFolder("save/save1"), slot1);
    ASSERT_EQ(sys().LoadGame(2), 1);
    EXPECT_EQ(roster().Get64(Word::money), 222);
}

TEST_F(SaveDamage, ASaveLeavesPipesInASlotFolderBehindAndKeepsItsFilesFoldersAndLinks)
{
    SaveGameInto(3, 100);
    ASSERT_EQ(mkfifo(SlotFile(3, "pipe").c_str(), 0600), 0);
    fs::create_directory(SlotFile(3, "notes"));
    ASSERT_EQ(mkfifo(SlotFile(3, "notes/pipe").c_str(), 0600), 0);
    WriteFileBytes(SlotFile(3, "notes/a.txt"), Bytes{'a'});
    fs::create_symlink("SHD01.ngd", SlotFile(3, "header-link"));

    roster().Set64(Word::money, 2024);
    ASSERT_EQ(sys().SaveGame(3), 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(SlotFile(3, "pipe"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(SlotFile(3, "notes/pipe"))));
    EXPECT_EQ(ReadFileBytes(SlotFile(3, "notes/a.txt")), Bytes{'a'});
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(SlotFile(3, "header-link"))));
    ASSERT_EQ(sys().LoadGame(3), 1);
    EXPECT_EQ(roster().Get64(Word::money), 2024);
}

// ---- what stands at a temporary name

// A folder beside the game's: the planted links point into it, and nothing the game writes may
// change it.
class OutsideFolder {
public:
    explicit OutsideFolder(const std::string& gameFolder) : path_(gameFolder + "-outside")
    {
        fs::create_directories(path_ + "/folder");
        WriteFileBytes(path_ + "/kept.ngd", Bytes{'k', 'e', 'p', 't'});
        WriteFileBytes(path_ + "/folder/inner.txt", Bytes{'i', 'n'});
    }
    ~OutsideFolder()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    OutsideFolder(const OutsideFolder&) = delete;
    OutsideFolder& operator=(const OutsideFolder&) = delete;
    std::string operator/(const char* name) const { return path_ + "/" + name; }
    // Every entry below the folder by its path inside it.
    FolderBytes Tree() const { return savetest::ReadTree(path_); }

private:
    std::string path_;
};

enum Planted { LINK_TO_FILE, LINK_TO_MISSING_FILE, LINK_TO_FOLDER, LEFTOVER_FILE, LEFTOVER_FOLDER };
struct PlantedCase {
    const char* what;
    Planted planted;
};
constexpr PlantedCase kPlantedAtTemp[] = {
    {"a link to a file outside", LINK_TO_FILE},
    {"a link to a missing file outside", LINK_TO_MISSING_FILE},
    {"a link to a folder outside", LINK_TO_FOLDER},
    {"a file a cut-off write left", LEFTOVER_FILE},
    {"a folder holding a file and links outside", LEFTOVER_FOLDER},
};

void Plant(const std::string& at, Planted planted, const OutsideFolder& outside)
{
    switch (planted) {
    case LINK_TO_FILE: fs::create_symlink(outside / "kept.ngd", at); break;
    case LINK_TO_MISSING_FILE: fs::create_symlink(outside / "made.ngd", at); break;
    case LINK_TO_FOLDER: fs::create_directory_symlink(outside / "folder", at); break;
    case LEFTOVER_FILE: WriteFileBytes(at, Bytes{'c', 'u', 't'}); break;
    case LEFTOVER_FOLDER:
        fs::create_directory(at);
        WriteFileBytes(at + "/cut", Bytes{'c'});
        fs::create_symlink(outside / "kept.ngd", at + "/file-link");
        fs::create_directory_symlink(outside / "folder", at + "/folder-link");
        break;
    }
}

// A write that goes through a temporary name: the file it puts in place and what it holds.
struct TempWriter {
    const char* what;
    const char* path;  // the temporary name is this and ".tmp"
    Bytes expected;
    std::function<void()> write;
};

class TempNames : public SaveDamage {
protected:
    // Each writer with each kind of thing planted at its temporary name, its file removed
    // before: the file is made as a plain one and nothing outside changes.
    void ExpectNothingAtTheTemporaryNameIsFollowedOrLeft(const std::vector<TempWriter>& writers)
    {
        for (const TempWriter& w : writers) {
            const std::string temp = std::string(w.path) + ".tmp";
            for (const PlantedCase& p : kPlantedAtTemp) {
                const std::string what = std::string(w.what) + ", " + p.what;
                const OutsideFolder outside(dir.path());
                const FolderBytes outsideBefore = outside.Tree();
                fs::remove(w.path);
                Plant(temp, p.planted, outside);
                w.write();
                EXPECT_EQ(outside.Tree(), outsideBefore) << what;
                EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << what;
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(w.path))) << what;
                EXPECT_EQ(ReadFileBytes(w.path), w.expected) << what;
                std::error_code ec;
                fs::remove_all(temp, ec);  // a failed case leaves the next its own start
            }
        }
    }
};

TEST_F(TempNames, TheSettingsAreWrittenThroughNoLinkAndOverNoLeftover)
{
    Bytes settings = {32, 16, 1, 80, 10, 3, 0};
    settings.resize(106, 0);
    sys().textSpeed = 3;
    ExpectNothingAtTheTemporaryNameIsFollowedOrLeft(
        {{"the settings", "save/sys.ngd", settings, [this] { sys().WriteSettings(); }}});
}

TEST_F(TempNames, TheWorkingMapsAreWrittenThroughNoLinkAndOverNoLeftover)
{
    sys().LoadGame(0);
    Bytes explored = BlankAutomapBytes();
    explored[130 * 9 + 4] = '#';
    WriteFileBytes("data/OD07.txt", explored);
    ASSERT_EQ(sys().SaveGame(1), 1);
    Bytes walked = BlankAutomapBytes();
    walked[130 * 5 + 3] = '#';  // the labyrinth's grid is [x][y], the file's lines are y
    ExpectNothingAtTheTemporaryNameIsFollowedOrLeft({
        {"a load", "data/OD07.txt", explored, [this] { EXPECT_EQ(sys().LoadGame(1), 1); }},
        {"a new game", "data/OD07.txt", BlankAutomapBytes(), [this] { EXPECT_EQ(sys().LoadGame(0), 1); }},
        {"the labyrinth's map of the floor", "data/OD07.txt", walked,
         [this] {
             memset(objects.labyrinth->AutomapGrid, 0, sizeof objects.labyrinth->AutomapGrid);
             objects.labyrinth->AutomapGrid[3][5] = CELL_PASSAGE;
             objects.labyrinth->WriteAutomap(7);
         }},
    });
}

TEST_F(TempNames, ASlotsFilesAreWrittenThroughNoLinkAndOverNoLeftover)
{
    // The slot as a save leaves it; each writer writes its file again from the same game.
    sys().LoadGame(0);
    roster().Set64(Word::money, 4321);
    objects.roster->records[5]->level = 33;
    Bytes explored = BlankAutomapBytes();
    explored[130 * 9 + 4] = '#';
    WriteFileBytes("data/OD07.txt", explored);
    ASSERT_EQ(sys().SaveGame(2), 1);
    ExpectNothingAtTheTemporaryNameIsFollowedOrLeft({
        {"a character file", "save/save2/C05.ngd", ReadFileBytes(SlotFile(2, "C05.ngd")),
         [this] { EXPECT_EQ(sys().SaveCharacter(2, 5), 1); }},
        {"a map copy", "save/save2/D07.txt", explored, [this] { EXPECT_EQ(sys().SaveFloorMap(2, 7), 1); }},
    });
}

// ---- a save's files go into the folder the save made, and take effect at one rename

// A file-open hook for one save: when the game opens the entry whose path ends with `at`, `act`
// runs once with that path.
struct PlantAtOpen {
    static inline std::string at;
    static inline std::function<void(const std::string&)> act;
    static void Hook(const char* path, const char*)
    {
        const std::string p = path;
        if (at.empty() || p.size() < at.size() || p.compare(p.size() - at.size(), at.size(), at) != 0) return;
        at.clear();
        act(p);
    }
    PlantAtOpen(const std::string& where, std::function<void(const std::string&)> what)
    {
        at = where;
        act = std::move(what);
        KitTest_SetFileOpenHook(Hook);
    }
    ~PlantAtOpen()
    {
        KitTest_SetFileOpenHook(nullptr);
        at.clear();
        act = nullptr;
    }
    PlantAtOpen(const PlantAtOpen&) = delete;
    PlantAtOpen& operator=(const PlantAtOpen&) = delete;
};

TEST_F(SaveDamage, ASaveKilledBeforeItsSwapIsTheOldSlotWholeAfterTheNextStart)
{
    SaveGameInto(1, 111);
    WriteFileBytes(SlotFile(1, "notes.txt"), Bytes{'n'});
    struct Case {
        const char* what;
        int slot;  // slot 1 holds a save, slot 2 is empty
        const char* stopAt;
    };
    const Case cases[] = {
        {"at the header's open, over a saved slot", 1, "/SHD01.ngd"},
        {"at the header's open, into an empty slot", 2, "/SHD01.ngd"},
        {"at the first state file's open", 1, "/PCF01.ngd"},
        {"at the last map copy's open", 1, "/D50.txt"},
        {"at a kept file's open", 1, "/notes.txt"},
    };
    roster().Set64(Word::money, 222);
    for (const Case& c : cases) {
        const std::string folder = "save/save" + std::to_string(c.slot);
        const FolderBytes before = ReadFolder(folder);
        fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const PlantAtOpen stop(c.stopAt, [](const std::string&) { raise(SIGKILL); });
            sys().SaveGame(c.slot);
            _exit(0);  // the stop was never reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.what << ": the save was not stopped";
        ResolveInterruptedSaves();  // as the next start does
        EXPECT_EQ(ReadFolder(folder), before) << c.what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder + ".new"))) << c.what;
        EXPECT_EQ(sys().ReadSlotUsedFlag(c.slot), c.slot == 1 ? 1 : 0) << c.what;
    }
    ASSERT_EQ(sys().LoadGame(1), 1);
    EXPECT_EQ(roster().Get64(Word::money), 111);
}

TEST_F(SaveDamage, ALinkPlantedAtASlotFilesOpenIsNotFollowedAndTheSaveFails)
{
    SaveGameInto(2, 555);
    // A kept folder's files are made in the new folder the same way.
    fs::create_directory(SlotFile(2, "notes"));
    WriteFileBytes(SlotFile(2, "notes/a.txt"), Bytes{'a'});
    const FolderBytes before = ReadFolder("save/save2");
    roster().Set64(Word::money, 777);
    const char* const names[] = {"PEX01.ngd", "C28.ngd", "D07.txt", "SHD01.ngd", "notes/a.txt"};
    for (const char* name : names) {
        for (Planted planted : {LINK_TO_FILE, LINK_TO_MISSING_FILE}) {
            const std::string what = std::string(name) + (planted == LINK_TO_FILE ? ", a link to a file" : ", a link to nothing");
            const OutsideFolder outside(dir.path());
            const FolderBytes outsideBefore = outside.Tree();
            {
                const PlantAtOpen plant(std::string("/") + name, [&](const std::string& path) { Plant(path, planted, outside); });
                EXPECT_EQ(sys().SaveGame(2), 0) << what;
            }
            EXPECT_EQ(outside.Tree(), outsideBefore) << what;
            EXPECT_EQ(ReadFolder("save/save2"), before) << what;
            EXPECT_FALSE(fs::exists(fs::symlink_status("save/save2.new"))) << what;
        }
    }
    ASSERT_EQ(sys().SaveGame(2), 1);
    ASSERT_EQ(sys().LoadGame(2), 1);
    EXPECT_EQ(roster().Get64(Word::money), 777);
}

TEST_F(SaveDamage, ANewSlotFolderSwappedWhileTheSaveRunsIsNeitherWrittenNorPutInPlace)
{
    SaveGameInto(3, 100);
    const FolderBytes before = ReadFolder("save/save3");
    roster().Set64(Word::money, 2024);
    enum Swap { LINK_TO_OUTSIDE, OTHER_FOLDER };
    struct Case {
        const char* what;
        const char* at;  // the open at which the folder's name is taken
        Swap swap;
    };
    const Case cases[] = {
        {"a link to a folder outside, at the first file", "/PCF01.ngd", LINK_TO_OUTSIDE},
        {"a link to a folder outside, at the header", "/SHD01.ngd", LINK_TO_OUTSIDE},
        {"another folder, at the header", "/SHD01.ngd", OTHER_FOLDER},
    };
    for (const Case& c : cases) {
        const OutsideFolder outside(dir.path());
        fs::create_directory(outside / "empty");
        {
            const PlantAtOpen plant(c.at, [&](const std::string&) {
                fs::rename("save/save3.new", "save/moved");
                if (c.swap == LINK_TO_OUTSIDE) fs::create_directory_symlink(outside / "empty", "save/save3.new");
                if (c.swap == OTHER_FOLDER) fs::create_directory("save/save3.new");
            });
            EXPECT_EQ(sys().SaveGame(3), 0) << c.what;
        }
        EXPECT_TRUE(fs::is_empty(outside / "empty")) << c.what;
        EXPECT_TRUE(fs::is_directory(fs::symlink_status("save/save3"))) << c.what;
        EXPECT_EQ(ReadFolder("save/save3"), before) << c.what;
        EXPECT_FALSE(fs::exists(fs::symlink_status("save/save3.new"))) << c.what;
        fs::remove_all("save/moved");
    }
}

TEST_F(TempNames, TheClearMarksReplaceALinkAtTheSettingsFileAndFollowNone)
{
    const OutsideFolder outside(dir.path());
    WriteFileBytes(outside / "settings", Bytes{5, 5, 5, 5, 5, 5, 5, 0, 0, 0});
    const FolderBytes outsideBefore = outside.Tree();
    fs::create_symlink(outside / "settings", "save/sys.ngd");
    sys().WriteClearMarks(0, 1);
    EXPECT_EQ(outside.Tree(), outsideBefore);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("save/sys.ngd")));
    EXPECT_EQ(ReadFileBytes("save/sys.ngd"), (Bytes{5, 5, 5, 5, 5, 5, 5, 1, 0, 1}));
    EXPECT_FALSE(fs::exists(fs::symlink_status("save/sys.ngd.tmp")));
}

// Something put at a temporary name at the very moment the game creates the file there: the
// write is refused, the old file kept, nothing outside changed, and the player told once.
TEST_F(TempNames, WhatIsPlantedAtTheMomentOfTheOpenIsRefusedAndTold)
{
    sys().LoadGame(0);
    const Bytes oldSettings(106, 7);
    Bytes oldMap = BlankAutomapBytes();
    oldMap[0] = '#';
    struct Writer {
        const char* path;
        const char* told;  // the reason follows
        std::function<void()> write;
    };
    const Writer writers[] = {
        {"save/sys.ngd", "the settings cannot be saved", [this] { sys().WriteSettings(); }},
        {"save/sys.ngd", "the story's clear marks cannot be saved", [this] { sys().WriteClearMarks(1, 1); }},
        {"data/OD07.txt", "the explored map of the floor cannot be saved", [this] { objects.labyrinth->WriteAutomap(7); }},
    };
    for (const Writer& w : writers) {
        for (const PlantedCase& p : kPlantedAtTemp) {
            const std::string what = std::string(w.told) + ", " + p.what;
            KitTest_Reset();  // each case is told anew
            const OutsideFolder outside(dir.path());
            const FolderBytes outsideBefore = outside.Tree();
            const Bytes old = w.path[0] == 's' ? oldSettings : oldMap;
            WriteFileBytes(w.path, old);
            const std::string temp = std::string(w.path) + ".tmp";
            testing::internal::CaptureStderr();
            {
                const PlantAtOpen plant(temp, [&](const std::string& path) { Plant(path, p.planted, outside); });
                w.write();
            }
            w.write();  // the same again with nothing planted goes through, and tells nothing more
            const std::string told = testing::internal::GetCapturedStderr();
            EXPECT_EQ(told, "duskhollow: " + std::string(w.path) + ": " + w.told + ": " + temp +
                                " cannot be made (File exists)\n")
                << what;
            EXPECT_EQ(outside.Tree(), outsideBefore) << what;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(w.path))) << what;
            EXPECT_NE(ReadFileBytes(w.path), old) << what << ": the second write did not go through";
            std::error_code ec;
            fs::remove_all(temp, ec);
        }
    }
}

// Standard error read through a pipe: a file would be cut short by the limit on file sizes.
class StderrThroughPipe {
public:
    StderrThroughPipe()
    {
        fflush(stderr);
        saved_ = dup(2);
        if (pipe(ends_) == 0) dup2(ends_[1], 2);
    }
    ~StderrThroughPipe()
    {
        Restore();
        if (ends_[0] >= 0) close(ends_[0]);
    }
    StderrThroughPipe(const StderrThroughPipe&) = delete;
    StderrThroughPipe& operator=(const StderrThroughPipe&) = delete;
    // What was written since; the lines are far shorter than the pipe holds.
    std::string Text()
    {
        Restore();
        std::string text;
        char chunk[512];
        ssize_t got = 0;
        while ((got = read(ends_[0], chunk, sizeof chunk)) > 0) text.append(chunk, size_t(got));
        return text;
    }

private:
    void Restore()
    {
        if (saved_ < 0) return;
        fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        close(ends_[1]);
        saved_ = -1;
    }
    int saved_ = -1;
    int ends_[2] = {-1, -1};
};

// A write that fails for want of room keeps the old file and says why.
TEST_F(TempNames, AFullDiskKeepsTheOldFileAndIsTold)
{
    sys().LoadGame(0);
    WriteFileBytes("save/sys.ngd", Bytes(106, 7));
    Bytes oldMap = BlankAutomapBytes();
    oldMap[0] = '#';
    WriteFileBytes("data/OD07.txt", oldMap);
    StderrThroughPipe told;
    {
        savetest::FileSizeLimit disk;
        disk.Set(50);
        sys().WriteSettings();
        objects.labyrinth->WriteAutomap(7);
    }
    EXPECT_EQ(told.Text(),
              "duskhollow: save/sys.ngd: the settings cannot be saved: save/sys.ngd.tmp cannot be written (File too "
              "large)\n"
              "duskhollow: data/OD07.txt: the explored map of the floor cannot be saved: data/OD07.txt.tmp cannot be "
              "written (File too large)\n");
    EXPECT_EQ(ReadFileBytes("save/sys.ngd"), Bytes(106, 7));
    EXPECT_EQ(ReadFileBytes("data/OD07.txt"), oldMap);
    EXPECT_FALSE(fs::exists("save/sys.ngd.tmp"));
    EXPECT_FALSE(fs::exists("data/OD07.txt.tmp"));
}

// ---- a seeded run of damaged files through every slot reader and the settings reader

enum Damage { CUT, FLIP, FILL_FF, FILL_ZERO, FILL_RANDOM, GROW, HUGE, REMOVE, FOLDER, LIMITS, kDamages };
const char* const kDamageNames[] = {"cut", "flip", "fill FF", "fill 00", "fill random", "grow", "huge", "remove",
                                    "folder", "limits"};

// The ranges the options screens keep the seven settings in, in file order.
constexpr int kDamageSettingLows[7] = {0, 0, 0, 0, 0, 1, 0};
constexpr int kDamageSettingHighs[7] = {255, 255, 1, 150, 50, 5, 1};

// A value of a field of width bytes at or beside a limit, big-endian: 0, the most play gives
// the field, one more, the largest and the smallest signed number of its bytes, all ones.
Bytes LimitOfField(int width, int64_t most, int pick)
{
    const int bits = 8 * width;
    const uint64_t signBit = uint64_t(1) << (bits - 1);
    const uint64_t values[] = {0, uint64_t(most), uint64_t(most) + 1, signBit - 1, signBit, ~uint64_t(0)};
    uint64_t v = values[pick % 6];
    Bytes out(size_t(width), 0);
    for (int k = width - 1; k >= 0; --k) {
        out[size_t(k)] = static_cast<uint8_t>(v);
        v >>= 8;
    }
    return out;
}

// Every field of a file at a limit: the progress file field by field, the settings by their
// ranges, the others entry by entry at the width and the most of their entries.
void PutFieldsAtLimits(const std::string& path, Bytes& bytes, const std::function<int()>& pick)
{
    struct Entries {
        const char* name;
        int width;
        int64_t most;
    };
    const Entries entries[] = {{"PCF01.ngd", 1, 1}, {"PAM01.ngd", 1, 2}, {"PAC01.ngd", 1, 1}, {"PKO01.ngd", 2, 999},
                               {"PPC01.ngd", 1, 56}, {"FOE01.ngd", 1, 13}, {"EVF01.ngd", 1, 2}, {"EEF01.ngd", 1, 1},
                               {"EEN01.ngd", 2, 999}};
    auto put = [&](size_t at, const Bytes& value) {
        for (size_t k = 0; k < value.size() && at + k < bytes.size(); ++k) bytes[at + k] = value[k];
    };
    if (path.size() >= 9 && path.compare(path.size() - 9, 9, "PEX01.ngd") == 0) {
        for (const DamageProgressField& f : kDamageProgressFields) put(size_t(f.offset), LimitOfField(f.width, f.most, pick()));
        return;
    }
    if (path == "save/sys.ngd") {
        for (size_t i = 0; i < 7; ++i) put(i, LimitOfField(1, kDamageSettingHighs[i], pick()));
        return;
    }
    int width = 1;
    int64_t most = 255;  // character files, automap copies, the slot header
    for (const Entries& e : entries) {
        if (path.size() >= 9 && path.compare(path.size() - 9, 9, e.name) == 0) {
            width = e.width;
            most = e.most;
        }
    }
    for (size_t at = 0; at + size_t(width) <= bytes.size(); at += size_t(width)) put(at, LimitOfField(width, most, pick()));
}

TEST_F(SaveDamage, SeededDamageOfEveryFileKindIsRefusedOrClamped)
{
    sys().LoadGame(0);
    ASSERT_EQ(sys().SaveGame(1), 1);
    sys().WriteSettings();
    const char* const kinds[] = {"PCF01.ngd", "PAM01.ngd", "PAC01.ngd", "PKO01.ngd", "PPC01.ngd",
                                 "FOE01.ngd", "PEX01.ngd", "EVF01.ngd", "EEF01.ngd", "EEN01.ngd",
                                 "C",         "D",         "SHD01.ngd", "sys.ngd"};
    constexpr int kKinds = sizeof kinds / sizeof kinds[0];
    constexpr int kCases = 2240;  // 14 kinds x 10 damages x 16
    std::mt19937 rng(20261213);
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    int refused = 0;
    GameMemory before;
    GameMemory after;
    for (int i = 0; i < kCases; ++i) {
        const int kind = i % kKinds;
        const Damage damage = static_cast<Damage>((i / kKinds) % kDamages);
        std::string path;
        if (strcmp(kinds[kind], "C") == 0) {
            char name[16];
            CharacterFileName(name, sizeof name, 1 + below(56));
            path = SlotFile(1, name);
        } else if (strcmp(kinds[kind], "D") == 0) {
            char name[16];
            AutomapCopyName(name, sizeof name, 1 + below(50));
            path = SlotFile(1, name);
        } else if (strcmp(kinds[kind], "sys.ngd") == 0) {
            path = "save/sys.ngd";
        } else {
            path = SlotFile(1, kinds[kind]);
        }
        const std::string what = std::string("case ") + std::to_string(i) + ": " + kDamageNames[damage] + " " + path;

        const Bytes kept = ReadFileBytes(path);
        Bytes damaged = kept;
        switch (damage) {
        case CUT: damaged.resize(below(static_cast<int>(kept.size()))); break;
        case FLIP:
            for (int k = 1 + below(8); k > 0; --k) damaged[below(static_cast<int>(damaged.size()))] ^= 1 + below(255);
            if (path == SlotFile(1, "PEX01.ngd")) damaged[117] = static_cast<uint8_t>(below(32));  // the migrations
            break;
        case FILL_FF: damaged.assign(kept.size(), 0xFF); break;
        case FILL_ZERO: damaged.assign(kept.size(), 0); break;
        case FILL_RANDOM:
            for (uint8_t& b : damaged) b = static_cast<uint8_t>(rng());
            break;
        case GROW:
            for (int k = 1 + below(64); k > 0; --k) damaged.push_back(static_cast<uint8_t>(rng()));
            break;
        case LIMITS: PutFieldsAtLimits(path, damaged, [&] { return below(6); }); break;
        default: break;
        }
        if (damage == REMOVE || damage == FOLDER) {
            fs::remove(path);
            if (damage == FOLDER) fs::create_directory(path);
        } else {
            WriteFileBytes(path, damaged);
            if (damage == HUGE) fs::resize_file(path, uintmax_t(1) << 30);  // sparse: nothing is written
        }

        if (path == "save/sys.ngd") {
            sys().bgmVolume = 32;
            sys().labyrinthEffect = 0;
            sys().ReadSettings();
            ASSERT_TRUE(sys().bgmVolume >= 0 && sys().bgmVolume <= 255) << what;
            // Each setting within the range of the options screens.
            const int got[7] = {sys().bgmVolume,    sys().seVolume,  sys().screenEffect,   sys().blurStrength,
                                sys().glowStrength, sys().textSpeed, sys().labyrinthEffect};
            for (int k = 0; k < 7; ++k) {
                ASSERT_TRUE(got[k] >= kDamageSettingLows[k] && got[k] <= kDamageSettingHighs[k]) << what << " setting " << k;
            }
            if (damage == REMOVE || damage == FOLDER) {
                ASSERT_EQ(sys().bgmVolume, 32) << what;
            }
        } else {
            Snapshot(objects, before);
            if (sys().LoadGame(1) == 0) {
                ++refused;
                Snapshot(objects, after);
                ASSERT_TRUE(after == before) << what << ": a refused load changed the game";
            } else {
                ExpectLoadedValuesInRange(objects, what);
                // What the town's first frame does with every record.
                for (int c = kFirstCharacter; c <= kLastCharacter; ++c) objects.roster->records[c]->RecomputeStats(1);
            }
            sys().ReadSlotHeader(1);
            ASSERT_EQ(objects.town->SlotHeaderView.used, sys().ReadSlotUsedFlag(1)) << what;
        }
        if (testing::Test::HasFatalFailure()) return;

        std::error_code ec;
        fs::remove_all(path, ec);
        WriteFileBytes(path, kept);
    }
    timespec end {};
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double seconds = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
    printf("[ damage   ] %d cases (%d loads refused) in %.1f s\n", kCases, refused, seconds);
    EXPECT_GT(refused, 0);
}

}  // namespace
