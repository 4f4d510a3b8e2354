/*
 * Test helpers that read and write whole files and turn a folder into a map of entry names to
 * bytes, so a slot's contents can be compared before and after. SaveFixture gives each test empty
 * slot folders 1 to 5 and a data folder, builds the game's long-lived objects, and frees them in
 * TearDown. SaveGameInto makes a saved slot from known values. FileSizeLimit caps file size for
 * one scope and restores the previous limit and SIGXFSZ handler when it ends.
 */
#include "tests/core/SaveTestSupport.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "KitTest.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"

namespace savetest {

Bytes ReadFileBytes(const std::string& path)
{
    Bytes bytes;
    FILE* f = fopen(path.c_str(), "rb");
    // A file that cannot be opened reads as empty, just like an empty file.
    if (f == nullptr) return bytes;
    int c;
    while ((c = fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    fclose(f);
    return bytes;
}

void WriteFileBytes(const std::string& path, const Bytes& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

FolderBytes ReadFolder(const std::string& folder)
{
    FolderBytes all;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file()) {
            all[name] = ReadFileBytes(entry.path().string());
        } else {
            // Anything that is not a regular file gets this one mark, so a folder and a dangling
            // link compare equal.
            const char* mark = "<folder>";
            all[name] = Bytes(mark, mark + strlen(mark));
        }
    }
    return all;
}

FolderBytes ReadTree(const std::string& folder)
{
    namespace fs = std::filesystem;
    FolderBytes all;
    std::error_code ec;
    // A missing folder or an iteration error ends the walk, leaving the map with what was read so
    // far; a missing folder reads as empty.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Links are recorded by their target and never followed; keys are relative, for example
        // "shots/a.png".
        const fs::file_status st = it->symlink_status();
        const std::string name = fs::relative(it->path(), folder).string();
        std::string mark = "<other>";
        if (fs::is_symlink(st)) {
            mark = "<link>" + fs::read_symlink(it->path(), ec).string();
        } else if (fs::is_regular_file(st)) {
            all[name] = ReadFileBytes(it->path().string());
            continue;
        } else if (fs::is_directory(st)) {
            mark = "<folder>";
        }
        all[name] = Bytes(mark.begin(), mark.end());
    }
    return all;
}

void PatchFile(const std::string& path, long offset, const Bytes& bytes)
{
    FILE* f = fopen(path.c_str(), "rb+");
    ASSERT_NE(f, nullptr) << path;
    fseek(f, offset, SEEK_SET);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

std::string SlotFile(int slot, const char* name)
{
    return "save/save" + std::to_string(slot) + "/" + name;
}

Bytes BlankAutomapBytes()
{
    // There are 128 rows of 128 '.' characters, each ending in CR LF: 128 × 130 = 16640 bytes.
    Bytes all;
    for (int y = 0; y < 128; ++y) {
        all.insert(all.end(), 128, '.');
        all.push_back(13);
        all.push_back(10);
    }
    return all;
}

FileSizeLimit::FileSizeLimit()
{
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous_);
    getrlimit(RLIMIT_FSIZE, &normal_);
}

FileSizeLimit::~FileSizeLimit()
{
    Lift();
    sigaction(SIGXFSZ, &previous_, nullptr);
}

void FileSizeLimit::Set(unsigned long bytes)
{
    rlimit small = normal_;
    // Only the soft limit changes, so Lift can restore the limits read at construction.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

void FileSizeLimit::Lift()
{
    setrlimit(RLIMIT_FSIZE, &normal_);
}

void SaveFixture::SetUp()
{
    KitTest_Reset();
    // Slots 1 to 5 exist as empty folders before each test.
    for (int slot = 1; slot <= 5; ++slot) dir.MakeDirs("save/save" + std::to_string(slot));
    dir.MakeDirs("data");
    BuildLongLivedObjects(objects);
}

void SaveFixture::SaveGameInto(int slot, int64_t money)
{
    sys().LoadGame(0);
    objects.roster->Set64(Word::money, money);
    ItemStock::count[1500] = 7;
    objects.roster->records[5]->level = 33;
    ASSERT_EQ(sys().SaveGame(slot), 1);
}

void SaveFixture::TearDown()
{
    FreeLongLivedObjects(objects);
    KitTest_Reset();
}

}  // namespace savetest
