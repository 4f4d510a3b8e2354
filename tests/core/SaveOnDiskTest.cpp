// A save the game calls done is on disk, one game runs per folder, and what a player keeps in a
// slot is kept as it was: the order of the syncs and renames, a sync that fails, a second game
// on a held folder, another game's slot between the two renames, a link at the old slot's name,
// and the modes, ".tmp" names and failures of the entries a save carries over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/SaveFiles.h"
#include "party/CPartyRoster.h"
#include "tests/core/SaveTestSupport.h"
#include "town/CTown.h"

namespace fs = std::filesystem;

namespace {

// The syncs and renames of the game's files in the order they ran, "sync PATH" and
// "rename FROM TO"; a step whose line is `failing` fails with EIO, and `during`, when set, runs
// once at the step whose line is `at` (before it), as another process would.
struct FileSteps {
    static inline std::vector<std::string> log;
    static inline std::string failing;
    static inline std::string at;
    static inline std::function<void()> during;

    static int Hook(const char* step, const char* path, const char* to)
    {
        std::string line = std::string(step) + " " + path;
        if (to != nullptr) line += std::string(" ") + to;
        log.push_back(line);
        if (!at.empty() && line == at) {
            at.clear();
            during();  // its own steps are logged too
        }
        return line == failing ? EIO : 0;
    }
    FileSteps()
    {
        log.clear();
        failing.clear();
        at.clear();
        during = nullptr;
        KitTest_SetFileStepHook(Hook);
    }
    ~FileSteps()
    {
        KitTest_SetFileStepHook(nullptr);
        during = nullptr;
    }
    FileSteps(const FileSteps&) = delete;
    FileSteps& operator=(const FileSteps&) = delete;
    // The index of a line in the log; -1 when it is not there.
    static int Index(const std::string& line)
    {
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i] == line) return int(i);
        }
        return -1;
    }
};

class SaveOnDisk : public savetest::SaveFixture {
protected:
    CPartyRoster& roster() { return *objects.roster; }

    // A new game saved into the slot, with a file and a folder of the player's beside it.
    void SaveWithKeptEntries(int slot, int64_t money)
    {
        SaveGameInto(slot, money);
        savetest::WriteFileBytes(savetest::SlotFile(slot, "notes.txt"), {'n'});
        fs::create_directory(savetest::SlotFile(slot, "shots"));
        savetest::WriteFileBytes(savetest::SlotFile(slot, "shots/a.png"), {'a'});
    }
};

TEST_F(SaveOnDisk, EverythingOfASlotIsOnDiskBeforeItsRenameAndTheRenameBeforeTheSaveAnswers)
{
    SaveWithKeptEntries(1, 111);
    roster().Set64(Word::money, 222);
    const FileSteps steps;
    ASSERT_EQ(sys().SaveGame(1), 1);
    const int swap = FileSteps::Index("rename save/save1.new save/save1");
    ASSERT_GE(swap, 0);
    EXPECT_GE(FileSteps::Index("rename save/save1 save/save1.old"), 0);
    EXPECT_LT(FileSteps::Index("rename save/save1 save/save1.old"), swap);
    // Every file and folder now in the slot, the folder itself too, was synced under the new
    // folder's name before the rename that put it in place.
    std::vector<std::string> synced = {"save/save1.new"};
    for (const auto& [name, bytes] : savetest::ReadTree("save/save1")) synced.push_back("save/save1.new/" + name);
    ASSERT_EQ(synced.size(), 1u + 117u + 3u);
    for (const std::string& path : synced) {
        const int at = FileSteps::Index("sync " + path);
        EXPECT_GE(at, 0) << path << " was never synced";
        EXPECT_LT(at, swap) << path << " was synced after the rename";
    }
    // The renames reach the disk before SaveGame answers.
    EXPECT_GT(FileSteps::Index("sync save"), swap);
}

TEST_F(SaveOnDisk, TheSettingsAndClearMarksAreOnDiskBeforeTheirRenameAndTheWorkingMapsWaitForNoDisk)
{
    savetest::WriteFileBytes("save/sys.ngd", savetest::Bytes(106, 0));
    const std::function<void()> writes[] = {[this] { sys().WriteSettings(); },
                                            [this] { sys().WriteClearMarks(1, 1); }};
    for (const auto& write : writes) {
        const FileSteps steps;
        write();
        EXPECT_EQ(FileSteps::log, (std::vector<std::string>{"sync save/sys.ngd.tmp",
                                                            "rename save/sys.ngd.tmp save/sys.ngd", "sync save"}));
    }
    // The working maps are made again from a slot at every load: written, renamed, never synced.
    sys().LoadGame(0);
    ASSERT_EQ(sys().SaveGame(2), 1);
    const FileSteps steps;
    ASSERT_EQ(sys().LoadGame(2), 1);
    EXPECT_EQ(FileSteps::log.size(), 50u);
    for (const std::string& line : FileSteps::log) EXPECT_EQ(line.rfind("rename data/OD", 0), 0u) << line;
}

TEST_F(SaveOnDisk, ASyncThatFailsFailsTheSaveKeepsTheSlotByteForByteAndIsTold)
{
    SaveWithKeptEntries(2, 555);
    const savetest::FolderBytes before = savetest::ReadTree("save/save2");
    roster().Set64(Word::money, 777);
    struct Case {
        const char* step;
        const char* told;  // what the line names after "the game cannot be saved: "
    };
    const Case cases[] = {
        {"sync save/save2.new/PCF01.ngd", "save/save2.new/PCF01.ngd"},
        {"sync save/save2.new/C28.ngd", "save/save2.new/C28.ngd"},
        {"sync save/save2.new/D50.txt", "save/save2.new/D50.txt"},
        {"sync save/save2.new/SHD01.ngd", "save/save2.new/SHD01.ngd"},
        {"sync save/save2.new/notes.txt", "save/save2.new/notes.txt"},
        {"sync save/save2.new/shots/a.png", "save/save2.new/shots/a.png"},
        {"sync save/save2.new/shots", "save/save2.new/shots"},
        {"sync save/save2.new", "save/save2.new"},
        {"sync save", "save"},  // after the swap: the old slot is put back
    };
    for (const Case& c : cases) {
        KitTest_Reset();  // each case is told anew
        testing::internal::CaptureStderr();
        {
            const FileSteps steps;
            FileSteps::failing = c.step;
            EXPECT_EQ(sys().SaveGame(2), 0) << c.step;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "duskhollow: save/save2: the game cannot be saved: " +
                                                              std::string(c.told) +
                                                              " cannot be put on disk (Input/output error)\n")
            << c.step;
        EXPECT_EQ(savetest::ReadTree("save/save2"), before) << c.step;
        EXPECT_FALSE(fs::exists(fs::symlink_status("save/save2.new"))) << c.step;
        EXPECT_FALSE(fs::exists(fs::symlink_status("save/save2.old"))) << c.step;
    }
    ASSERT_EQ(sys().LoadGame(2), 1);
    EXPECT_EQ(roster().Get64(Word::money), 555);

    // The settings: a temporary file that cannot be synced never takes the file's place.
    const savetest::Bytes oldSettings(106, 7);
    savetest::WriteFileBytes("save/sys.ngd", oldSettings);
    testing::internal::CaptureStderr();
    {
        const FileSteps steps;
        FileSteps::failing = "sync save/sys.ngd.tmp";
        sys().WriteSettings();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "duskhollow: save/sys.ngd: the settings cannot be saved: save/sys.ngd.tmp cannot be put on disk "
              "(Input/output error)\n");
    EXPECT_EQ(savetest::ReadFileBytes("save/sys.ngd"), oldSettings);
    EXPECT_FALSE(fs::exists(fs::symlink_status("save/sys.ngd.tmp")));
}

// ---- two games, one folder

// Another game's start-up between a save's two renames puts the old slot back; or another
// game's own save is put in place there.
TEST_F(SaveOnDisk, WhatTakesTheSlotsNameBetweenTheTwoRenamesIsNeverRemoved)
{
    SaveWithKeptEntries(1, 111);
    SaveWithKeptEntries(3, 333);
    const savetest::FolderBytes oldSlot = savetest::ReadTree("save/save1");
    const savetest::FolderBytes otherSave = savetest::ReadTree("save/save3");
    struct Case {
        const char* what;
        std::function<void()> during;
        const savetest::FolderBytes* standing;
    };
    const Case cases[] = {
        {"another start-up puts the old slot back", [] { ResolveInterruptedSave(1); }, &oldSlot},
        {"another game's save is put in place",
         [] { fs::rename("save/save3", "save/save1"); }, &otherSave},
    };
    roster().Set64(Word::money, 222);
    for (const Case& c : cases) {
        {
            const FileSteps steps;
            FileSteps::at = "rename save/save1.new save/save1";
            FileSteps::during = c.during;
            EXPECT_EQ(sys().SaveGame(1), 0) << c.what;
        }
        EXPECT_TRUE(fs::is_directory(fs::symlink_status("save/save1"))) << c.what;
        EXPECT_EQ(savetest::ReadTree("save/save1"), *c.standing) << c.what;
    }
    // The old slot was left at its side name by the second case: the next start settles it.
    ResolveInterruptedSaves();
    EXPECT_EQ(savetest::ReadTree("save/save1"), otherSave);
    ASSERT_EQ(sys().LoadGame(1), 1);
    EXPECT_EQ(roster().Get64(Word::money), 333);
}

TEST_F(SaveOnDisk, ALinkAtTheOldSlotsNameNeverBecomesTheSlot)
{
    const std::string outside = dir.path() + "-outside";
    fs::create_directories(outside);
    savetest::WriteFileBytes(outside + "/SHD01.ngd", savetest::Bytes(21, 1));
    const savetest::FolderBytes outsideBefore = savetest::ReadTree(outside);
    fs::remove_all("save/save1");
    fs::create_directory_symlink(outside, "save/save1.old");
    ResolveInterruptedSaves();
    EXPECT_FALSE(fs::exists(fs::symlink_status("save/save1")));
    EXPECT_FALSE(fs::exists(fs::symlink_status("save/save1.old")));
    EXPECT_EQ(savetest::ReadTree(outside), outsideBefore);
    EXPECT_EQ(sys().ReadSlotUsedFlag(1), 0);
    EXPECT_EQ(sys().LoadGame(1), 0);
    fs::remove_all(outside);
}

// A second game started on a folder another one holds ends at once, says so and touches no
// file; once the holder is gone a start runs, and a WinMain that returned lets go of the folder.
TEST(GameFolderHeld, ASecondStartEndsAtOnceTouchingNothingAndRunsOnceTheHolderIsGone)
{
    coretest::ScopedGameDir dir;
    KitTest_Reset();
    dir.WriteTrialPicture();
    dir.MakeDirs("save/save1");
    dir.MakeDirs("data");
    savetest::WriteFileBytes("save/sys.ngd", savetest::Bytes(106, 7));
    // Leftovers of a save cut off: a start that runs settles them, a held one must not.
    dir.MakeDirs("save/save1.new");
    savetest::WriteFileBytes("save/save1.new/PEX01.ngd", {'x'});
    const savetest::FolderBytes before = savetest::ReadTree(".");

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    fflush(nullptr);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        GameFolderLock lock;
        const char held = lock.Take(".") ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        for (;;) pause();
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(held, 'y');

    WinMainTestHooks hooks;
    hooks.frameLimit = 2;
    testing::internal::CaptureStderr();
    EXPECT_NE(coretest::RunGame(hooks), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "duskhollow: cannot start: another game is running in " +
                                                          fs::current_path().string() +
                                                          "; one folder holds one game at a time\n");
    EXPECT_EQ(savetest::ReadTree("."), before);

    kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_EQ(coretest::RunGame(hooks), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status("save/save1.new")));
    EXPECT_EQ(coretest::RunGame(hooks), 0);
    KitTest_Reset();
}

// ---- what a player keeps in a slot

TEST_F(SaveOnDisk, KeptFoldersKeepTheirModesAndOnlyTheSavesOwnTemporaryNamesAreLeftBehind)
{
    SaveWithKeptEntries(1, 111);
    fs::create_directories(savetest::SlotFile(1, "private/inner"));
    const struct {
        const char* folder;
        fs::perms mode;
    } folders[] = {{"shots", fs::perms(0700)}, {"private", fs::perms(0750)}, {"private/inner", fs::perms(0700)}};
    for (const auto& f : folders) fs::permissions(savetest::SlotFile(1, f.folder), f.mode);
    const struct {
        const char* name;
        bool kept;
    } names[] = {{"draft.tmp", true}, {".tmp", true}, {"PEX01.tmp", true},
                 {"PEX01.ngd.tmp", false}, {"C05.ngd.tmp", false}, {"D07.txt.tmp", false}, {"SHD01.ngd.tmp", false}};
    for (const auto& n : names) savetest::WriteFileBytes(savetest::SlotFile(1, n.name), {'m', 'i', 'n', 'e'});

    ASSERT_EQ(sys().SaveGame(1), 1);
    for (const auto& f : folders) {
        EXPECT_EQ(fs::symlink_status(savetest::SlotFile(1, f.folder)).permissions(), f.mode) << f.folder;
    }
    for (const auto& n : names) {
        EXPECT_EQ(fs::exists(fs::symlink_status(savetest::SlotFile(1, n.name))), n.kept) << n.name;
        if (n.kept) {
            EXPECT_EQ(savetest::ReadFileBytes(savetest::SlotFile(1, n.name)), (savetest::Bytes{'m', 'i', 'n', 'e'}));
        }
    }
}

TEST_F(SaveOnDisk, AKeptEntryThatCannotBeCopiedFailsTheSaveAndIsToldOnce)
{
    SaveWithKeptEntries(1, 111);
    savetest::WriteFileBytes(savetest::SlotFile(1, "secret.bin"), {'s'});
    const savetest::FolderBytes before = savetest::ReadTree("save/save1");
    roster().Set64(Word::money, 222);
    struct Case {
        const char* what;
        std::function<void()> block;
        const char* told;
    };
    std::vector<Case> cases = {
        {"its copy's name is taken",
         [] {
             // A folder in the way of the copy, each time the save makes it.
             KitTest_SetFileOpenHook([](const char* path, const char*) {
                 if (strcmp(path, "save/save1.new/secret.bin") == 0) fs::create_directory(path);
             });
         },
         "duskhollow: save/save1/secret.bin: the slot cannot be saved: this entry, kept with every save, cannot be "
         "copied (File exists)\n"},
    };
    if (geteuid() != 0) {  // root reads anything
        cases.push_back({"it cannot be read", [] { fs::permissions("save/save1/secret.bin", fs::perms::none); },
                         "duskhollow: save/save1/secret.bin: the slot cannot be saved: this entry, kept with every "
                         "save, cannot be opened (Permission denied)\n"});
    }
    for (const Case& c : cases) {
        KitTest_Reset();
        c.block();
        testing::internal::CaptureStderr();
        EXPECT_EQ(sys().SaveGame(1), 0) << c.what;
        EXPECT_EQ(sys().SaveGame(1), 0) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told) << c.what;
        KitTest_SetFileOpenHook(nullptr);
        fs::permissions("save/save1/secret.bin", fs::perms(0644));
        EXPECT_EQ(savetest::ReadTree("save/save1"), before) << c.what;
    }
}

}  // namespace
