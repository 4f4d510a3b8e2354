#include "tests/core/SaveTestSupport.h"

#include <cstdio>
#include <filesystem>

#include "KitTest.h"
#include "core/CGameSystem.h"

namespace savetest {

Bytes ReadFileBytes(const std::string& path)
{
    Bytes bytes;
    FILE* f = fopen(path.c_str(), "rb");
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
    for (int slot = 1; slot <= 5; ++slot) dir.MakeDirs("save/save" + std::to_string(slot));
    dir.MakeDirs("data");
    BuildLongLivedObjects(objects);
}

void SaveFixture::TearDown()
{
    FreeLongLivedObjects(objects);
    KitTest_Reset();
}

}  // namespace savetest
