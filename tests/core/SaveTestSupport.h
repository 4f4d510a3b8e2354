// A game folder with save slots and every long-lived object built and wired, for the tests
// of the save, load, header, character and automap files.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/LongLivedObjects.h"
#include "tests/core/CoreTestSupport.h"

namespace savetest {

using Bytes = std::vector<uint8_t>;

Bytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const Bytes& bytes);
// Every entry of a folder by name: the bytes of a file, "<folder>" for anything else.
using FolderBytes = std::map<std::string, Bytes>;
FolderBytes ReadFolder(const std::string& folder);
// Every entry below a folder by its path inside it: the bytes of a file, "<folder>" for a
// folder, "<link>" and the target for a link, "<other>" for anything else.
FolderBytes ReadTree(const std::string& folder);
// Overwrites bytes of an existing file at an offset.
void PatchFile(const std::string& path, long offset, const Bytes& bytes);
std::string SlotFile(int slot, const char* name);
// A blank automap: 128 lines of 128 '.', each ended by 13, 10.
Bytes BlankAutomapBytes();

// A full disk for the files this process writes: while one lives, SIGXFSZ is ignored (a write
// past the limit fails instead of ending the process); Set limits every file to that many bytes
// until Lift or the end.
class FileSizeLimit {
public:
    FileSizeLimit();
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    void Set(unsigned long bytes);
    void Lift();

private:
    struct sigaction previous_ {};
    rlimit normal_ {};
};

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    CGameSystem& sys() { return *objects.system; }
    // A new game with a little progress, saved into the slot with its header.
    void SaveGameInto(int slot, int64_t money);

    coretest::ScopedGameDir dir;
    LongLivedObjects objects;
};

}  // namespace savetest
