/*
 * Gives the table tests their helpers. ScopedTempDir saves the working folder, moves into a new
 * folder made by mkdtemp and, when destroyed, goes back and deletes that folder. WritePicture
 * drops a small PNG into it. LogLinesOf keeps the kit log lines that begin with a call name.
 */
#include "TablesFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

ScopedTempDir::ScopedTempDir()
{
    char buffer[4096];
    oldDir_ = getcwd(buffer, sizeof buffer) ? buffer : ".";
    char pattern[] = "/tmp/dusk_tables_XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    dir_ = made ? made : "/tmp";
    EXPECT_EQ(chdir(dir_.c_str()), 0);
}

ScopedTempDir::~ScopedTempDir()
{
    // The folder is deleted only after the process has left it; if going back fails, the folder
    // stays on disk.
    if (chdir(oldDir_.c_str()) != 0)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void ScopedTempDir::WritePicture(const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int picture = KitTest_MakePicture(4, 4, 0xFF336699u);
    ASSERT_EQ(KitTest_SavePng(picture, path.c_str()), 0);
}

std::vector<std::string> LogLinesOf(const std::vector<std::string>& log, const std::string& call)
{
    std::vector<std::string> lines;
    // rfind with position 0 can only match at the start, so this is a prefix test.
    for (const std::string& line : log)
        if (line.rfind(call, 0) == 0)
            lines.push_back(line);
    return lines;
}
