// A save the game calls done is on disk, one game runs per folder, and what a player keeps in a
// slot is kept as it was: the order of the syncs and renames, a sync that fails, a second game
// on a held folder, another game's slot between the two renames, a link at the old slot's name,
// and the modes, ".tmp" names and failures of the entries a save carries over.
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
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
// "rename FROM TO"; a step whose line is in `failing` fails with EIO, and `during`, when set,
// runs once at the step whose line is `at` (before it), as another process would.
struct FileSteps {
    static inline std::vector<std::string> log;
    static inline std::set<std::string> failing;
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
        return failing.count(line) != 0 ? EIO : 0;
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
            FileSteps::failing = {c.step};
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
        FileSteps::failing = {"sync save/sys.ngd.tmp"};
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

// A swap whose second rename fails, and the rename that puts the old slot back too: the slot's
// name is empty and the old slot stands whole at its side name. The title's and the save
// house's lists read the slot as a load would, settled first: the old save, not an empty slot.
TEST_F(SaveOnDisk, TheListsShowTheOldSlotWhenBothRenamesOfASwapFailed)
{
    const std::function<void(CGameSystem&)> readers[] = {
        [](CGameSystem& s) { EXPECT_EQ(s.ReadSlotUsedFlag(1), 1); },
        [this](CGameSystem& s) {
            s.ReadSlotHeader(1);
            EXPECT_EQ(objects.town->SlotHeaderView.used, 1);
            EXPECT_EQ(objects.town->SlotHeaderView.money, 111);
        },
    };
    for (const auto& read : readers) {
        SaveGameInto(1, 111);
        const savetest::FolderBytes oldSlot = savetest::ReadTree("save/save1");
        roster().Set64(Word::money, 222);
        {
            const FileSteps steps;
            FileSteps::failing = {"rename save/save1.new save/save1", "rename save/save1.old save/save1"};
            ASSERT_EQ(sys().SaveGame(1), 0);
        }
        ASSERT_FALSE(fs::exists(fs::symlink_status("save/save1")));
        ASSERT_EQ(savetest::ReadTree("save/save1.old"), oldSlot);
        read(sys());
        EXPECT_EQ(savetest::ReadTree("save/save1"), oldSlot);
        EXPECT_FALSE(fs::exists(fs::symlink_status("save/save1.old")));
    }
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
        const char held = lock.Take(".") == FOLDER_TAKEN ? 'y' : 'n';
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

// A folder on a file system without locks: nothing can keep a second game out, so the game runs
// and says so once, on the terminal.
TEST(GameFolderHeld, AFolderThatCannotBeLockedRunsAndSaysSo)
{
    coretest::ScopedGameDir dir;
    KitTest_Reset();
    dir.WriteTrialPicture();
    dir.MakeDirs("save/save1");
    dir.MakeDirs("data");
    KitTest_SetFileStepHook([](const char* step, const char* path, const char*) {
        return strcmp(step, "lock") == 0 && strcmp(path, ".") == 0 ? ENOLCK : 0;
    });
    WinMainTestHooks hooks;
    hooks.frameLimit = 2;
    testing::internal::CaptureStderr();
    EXPECT_EQ(coretest::RunGame(hooks), 0);
    const std::string told = testing::internal::GetCapturedStderr();
    KitTest_SetFileStepHook(nullptr);
    const std::string line = "duskhollow: " + fs::current_path().string() +
                             " cannot be locked (No locks available): nothing stops a second game started in this "
                             "folder; run one at a time\n";
    EXPECT_NE(told.find(line), std::string::npos) << told;
    EXPECT_EQ(told.find(line), told.rfind(line)) << "told more than once: " << told;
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

// The user id a root suite runs the player's saves as: root is refused nothing, so a folder's
// mode would never stand in its way.
constexpr uid_t kPlayerId = 65534;

// Every entry at and below path (not through links) handed to the player's id when the suite
// runs as root.
void HandToPlayer(const std::string& path)
{
    if (geteuid() != 0) return;
    ASSERT_EQ(lchown(path.c_str(), kPlayerId, kPlayerId), 0) << path;
    if (!fs::is_directory(fs::symlink_status(path))) return;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        ASSERT_EQ(lchown(entry.path().c_str(), kPlayerId, kPlayerId), 0) << entry.path();
    }
}

// Every folder at and below path opened up for its owner again, so the test's folder can go.
void OpenUpFolders(const std::string& path)
{
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
    }
}

// Runs body in a child process as a player who is not root (the player's id when the suite runs
// as root); body answers what it found wrong, "" when nothing, and that is the answer here.
std::string RunAsPlayer(const std::function<std::string()>& body)
{
    int answer[2];
    if (pipe(answer) != 0) return "no pipe";
    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return "no child";
    if (child == 0) {
        close(answer[0]);
        std::string found;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kPlayerId) != 0 || setuid(kPlayerId) != 0)) {
            found = "root could not be left";
        } else {
            found = body();
        }
        for (size_t done = 0; done < found.size();) {
            const ssize_t put = write(answer[1], found.data() + done, found.size() - done);
            if (put <= 0) break;
            done += size_t(put);
        }
        _exit(0);
    }
    close(answer[1]);
    std::string found;
    char chunk[512];
    for (ssize_t got; (got = read(answer[0], chunk, sizeof chunk)) > 0;) found.append(chunk, size_t(got));
    close(answer[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        found += "the player's process ended abnormally";
    }
    return found;
}

// Read-only folders a player keeps in the slot come into every save with their modes, and the
// old slot they leave at its side name goes whole: the slot saves again and again. A link kept
// there to a folder outside is never followed: that folder's mode stays as it was.
TEST_F(SaveOnDisk, ReadOnlyKeptFoldersNeverBlockTheSlot)
{
    SaveGameInto(1, 111);
    const std::string outside = dir.path() + "-outside";
    fs::create_directories(outside);
    savetest::WriteFileBytes(outside + "/o.txt", {'o'});
    const struct {
        const char* path;  // in the slot
        fs::perms mode;
    } folders[] = {{"locked", fs::perms(0500)},
                   {"shelf", fs::perms(0555)},
                   {"shelf/inner", fs::perms(0555)},
                   {"shelf/inner/deep", fs::perms(0555)}};
    for (const auto& f : folders) {
        fs::create_directories(savetest::SlotFile(1, f.path));
        savetest::WriteFileBytes(savetest::SlotFile(1, f.path) + "/kept.txt", {'k', uint8_t(f.path[0])});
    }
    fs::create_directory_symlink(outside, savetest::SlotFile(1, "outside"));
    HandToPlayer(".");
    HandToPlayer(outside);
    for (auto f = std::rbegin(folders); f != std::rend(folders); ++f) {
        fs::permissions(savetest::SlotFile(1, f->path), f->mode);  // the innermost first
    }
    fs::permissions(outside, fs::perms(0555));
    // What the player keeps, as it must stay.
    savetest::FolderBytes kept;
    for (const auto& [name, bytes] : savetest::ReadTree("save/save1")) {
        const bool players = name.find('/') != std::string::npos || name == "locked" || name == "shelf" ||
                             name == "outside";
        if (players) kept[name] = bytes;
    }
    ASSERT_EQ(kept.size(), 4u + 4u + 1u);

    const std::string found = RunAsPlayer([&] {
        std::string wrong;
        const auto check = [&wrong](bool ok, const std::string& what) {
            if (!ok) wrong += what + "\n";
        };
        testing::internal::CaptureStderr();
        for (int round = 1; round <= 3; ++round) {
            const std::string save = "save " + std::to_string(round);
            roster().Set64(Word::money, 1000 + round);
            check(sys().SaveGame(1) == 1, save + " failed");
            check(!fs::exists(fs::symlink_status("save/save1.new")), save + " left save/save1.new");
            check(!fs::exists(fs::symlink_status("save/save1.old")), save + " left save/save1.old");
            const savetest::FolderBytes slot = savetest::ReadTree("save/save1");
            for (const auto& [name, bytes] : kept) {
                const auto at = slot.find(name);
                check(at != slot.end() && at->second == bytes, save + " lost or changed " + name);
            }
            for (const auto& f : folders) {
                check(fs::symlink_status(savetest::SlotFile(1, f.path)).permissions() == f.mode,
                      save + " changed the mode of " + f.path);
            }
        }
        check(fs::status(outside).permissions() == fs::perms(0555), "the outside folder's mode changed");
        check(sys().LoadGame(1) == 1 && roster().Get64(Word::money) == 1003, "the third save does not load");
        const std::string told = testing::internal::GetCapturedStderr();
        check(told.empty(), "told: " + told);
        return wrong;
    });
    EXPECT_EQ(found, "");
    OpenUpFolders(".");
    OpenUpFolders(outside);
    fs::remove_all(outside);
}

// A leftover the game cannot take away (a folder of another user's in it) is told once with
// what stays and why; the save that needs its name fails and says so.
TEST_F(SaveOnDisk, ALeftoverThatCannotBeRemovedIsToldOnce)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the player a folder of another user's";
    SaveGameInto(1, 111);
    const savetest::FolderBytes slot = savetest::ReadTree("save/save1");
    fs::create_directories("save/save1.old");
    savetest::WriteFileBytes("save/save1.old/PEX01.ngd", {'x'});
    HandToPlayer(".");
    fs::create_directories("save/save1.old/theirs");  // root's
    savetest::WriteFileBytes("save/save1.old/theirs/f", {'f'});

    const std::string found = RunAsPlayer([&] {
        std::string wrong;
        testing::internal::CaptureStderr();
        ResolveInterruptedSaves();
        if (sys().ReadSlotUsedFlag(1) != 1) wrong += "the slot reads as empty\n";
        roster().Set64(Word::money, 222);
        if (sys().SaveGame(1) != 0) wrong += "the save answered success\n";
        const std::string told = testing::internal::GetCapturedStderr();
        const std::string expected =
            "duskhollow: save/save1.old: this leftover of an earlier write cannot be removed: "
            "save/save1.old/theirs/f (Permission denied)\n"
            "duskhollow: save/save1: the game cannot be saved: save/save1 cannot be put aside (File exists)\n";
        if (told != expected) wrong += "told:\n" + told;
        if (fs::exists(fs::symlink_status("save/save1.old/PEX01.ngd"))) wrong += "what could go stayed\n";
        if (savetest::ReadTree("save/save1") != slot) wrong += "the slot changed\n";
        return wrong;
    });
    EXPECT_EQ(found, "");
}

// A slot folder the game may not write into (one the player made read-only, or none at all) is
// not saved into: every save of it fails, the slot stays as it was, and the terminal names why
// once however often the player tries.
TEST_F(SaveOnDisk, ASlotFolderThatCannotBeWrittenIntoIsToldOnce)
{
    SaveGameInto(1, 111);
    const savetest::FolderBytes slot = savetest::ReadTree("save/save1");
    fs::remove_all("save/save4");
    HandToPlayer(".");
    fs::permissions("save/save1", fs::perms(0555));
    const struct {
        int slot;
        const char* told;
    } cases[] = {
        {1,
         "duskhollow: save/save1: the game cannot be saved: save/save1 cannot be written into (Permission "
         "denied)\n"},
        {4,
         "duskhollow: save/save4: the game cannot be saved: save/save4 cannot be written into (No such file or "
         "directory)\n"},
    };

    const std::string found = RunAsPlayer([&] {
        std::string wrong;
        for (const auto& c : cases) {
            const std::string what = "slot " + std::to_string(c.slot) + ": ";
            testing::internal::CaptureStderr();
            for (int round = 1; round <= 3; ++round) {
                roster().Set64(Word::money, 1000 + round);
                const std::string save = "save " + std::to_string(round);
                if (sys().SaveGame(c.slot) != 0) wrong += what + save + " answered success\n";
            }
            const std::string told = testing::internal::GetCapturedStderr();
            if (told != c.told) wrong += what + "told:\n" + told;
        }
        if (savetest::ReadTree("save/save1") != slot) wrong += "the read-only slot changed\n";
        if (fs::symlink_status("save/save1").permissions() != fs::perms(0555)) wrong += "the slot's mode changed\n";
        if (fs::exists(fs::symlink_status("save/save4"))) wrong += "the missing slot folder was made\n";
        return wrong;
    });
    EXPECT_EQ(found, "");
    OpenUpFolders(".");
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
