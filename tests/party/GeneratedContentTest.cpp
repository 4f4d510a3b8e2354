// The generated content each test process works in: the pictures and sounds are shared with the
// build's cache, every file the game may write in place (saves, settings, floor files, automaps)
// is the process's own, so a test that writes one cannot change what a test beside it reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/party/PartyTestSupport.h"

namespace {

TEST(GeneratedContent, WhatTheGameWritesIsTheProcessOwnCopy)
{
    namespace fs = std::filesystem;
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    int shared = 0;
    int own = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(content)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        const bool media = ext == ".png" || ext == ".wav" || ext == ".ogg";
        if (media) {
            EXPECT_GE(fs::hard_link_count(e.path()), 2u) << e.path();
            shared += 1;
        } else {
            EXPECT_EQ(fs::hard_link_count(e.path()), 1u) << e.path();
            own += 1;
        }
    }
    EXPECT_GT(shared, 0);
    EXPECT_TRUE(fs::exists(fs::path(content) / "save" / "sys.ngd"));
    EXPECT_TRUE(fs::exists(fs::path(content) / "data" / "OD05.txt"));
    EXPECT_GT(own, 0);
}

}  // namespace
