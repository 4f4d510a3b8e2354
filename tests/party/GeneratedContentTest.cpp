// The generated content each test process works in: the pictures and sounds are shared with the
// build's cache, every file the game may write in place (saves, settings, floor files, automaps)
// is the process's own, so a test that writes one cannot change what a test beside it reads; and
// the copy can be put back as generated, so a run cannot change what a later run reads either.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "tools/gen_content/Pictures.h"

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
        // The pictures' words index comes with them and the game never writes it.
        const bool media = ext == ".png" || ext == ".wav" || ext == ".ogg" || e.path().filename() == kWordsIndexFile;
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

// What a run writes into the copy (settings, an automap, a save slot) is gone once the copy is put
// back, which it is made again from the cache: a write that reached the cache would stay.
TEST(GeneratedContent, APutBackCopyHoldsNothingAnEarlierRunWrote)
{
    namespace fs = std::filesystem;
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    ASSERT_TRUE(partytest::RestoreGeneratedContent(content));
    std::string shots;
    {
        content_test::InFolder inGame(content);  // as a run asks for it
        shots = partytest::ScreenshotDir();
    }
    const fs::path settings = fs::path(content) / "save" / "sys.ngd";
    const fs::path automap = fs::path(content) / "data" / "OD05.txt";
    const fs::path slot = fs::path(content) / "save" / "save1" / "SHD01.ngd";
    const std::vector<uint8_t> settingsMade = content_test::ReadBytes(settings);
    const std::vector<uint8_t> automapMade = content_test::ReadBytes(automap);
    ASSERT_FALSE(settingsMade.empty());
    ASSERT_FALSE(automapMade.empty());
    const bool slotMade = fs::exists(slot);
    const std::vector<uint8_t> slotBytes = content_test::ReadBytes(slot);

    content_test::WriteText(settings, "written by a run");
    content_test::WriteText(automap, "written by a run");
    fs::create_directories(slot.parent_path());
    content_test::WriteText(slot, "written by a run");
    fs::create_directories(fs::path(content) / "save" / "save9");
    EXPECT_TRUE(partytest::RestoreGeneratedContent(content));

    EXPECT_EQ(content_test::ReadBytes(settings), settingsMade);
    EXPECT_EQ(content_test::ReadBytes(automap), automapMade);
    EXPECT_EQ(fs::exists(slot), slotMade);
    EXPECT_EQ(content_test::ReadBytes(slot), slotBytes);
    EXPECT_FALSE(fs::exists(fs::path(content) / "save" / "save9"));
    EXPECT_TRUE(fs::is_directory(shots)) << "the screenshots went with the copy";
    // Whatever happened, the copy and anything it shares are left as they were made.
    content_test::WriteText(settings, std::string(settingsMade.begin(), settingsMade.end()));
    content_test::WriteText(automap, std::string(automapMade.begin(), automapMade.end()));
    if (slotMade) content_test::WriteText(slot, std::string(slotBytes.begin(), slotBytes.end()));
}

// A newer build's tests remove the cache this process's copy was made from while the process
// still runs: the copy is put back all the same, pictures and sounds included.
TEST(GeneratedContent, TheCopyIsPutBackAfterItsCacheIsGone)
{
    namespace fs = std::filesystem;
    const std::string content = partytest::GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    const fs::path settings = fs::path(content) / "save" / "sys.ngd";
    const std::vector<uint8_t> settingsMade = content_test::ReadBytes(settings);
    ASSERT_FALSE(settingsMade.empty());
    int mediaMade = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(content)) {
        mediaMade += e.is_regular_file() && fs::hard_link_count(e.path()) > 1 ? 1 : 0;
    }
    ASSERT_GT(mediaMade, 0);

    bool putBack = false;
    int media = 0;
    const bool cacheMoved = partytest::WithTheCacheGone([&] {
        content_test::WriteText(settings, "written by a run");
        putBack = partytest::RestoreGeneratedContent(content);
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(content)) {
            media += e.is_regular_file() && fs::hard_link_count(e.path()) > 1 ? 1 : 0;
        }
    });
    ASSERT_TRUE(cacheMoved);
    EXPECT_TRUE(putBack);
    EXPECT_EQ(content_test::ReadBytes(settings), settingsMade);
    EXPECT_EQ(media, mediaMade);
    if (!putBack) content_test::WriteText(settings, std::string(settingsMade.begin(), settingsMade.end()));
}

// Only the generated copy is put back: a folder of a test's own keeps what was written there.
TEST(GeneratedContent, AnotherFolderIsNotPutBack)
{
    ASSERT_FALSE(partytest::GeneratedContent().empty()) << "the content generator did not run";
    content_test::TempDir own;
    ASSERT_FALSE(own.path().empty());
    content_test::WriteText(own.path() / "sys.ngd", "kept");
    EXPECT_TRUE(partytest::RestoreGeneratedContent(own.path().string()));
    const std::vector<uint8_t> kept = content_test::ReadBytes(own.path() / "sys.ngd");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "kept");
}

// The cache's keys: the pictures' and sounds' key follows the manifest, the generator's sources,
// the drawing kit and the build's settings and nothing else, so a changed game keeps them; the
// other files' key follows the generator program.
TEST(GeneratedContent, TheCacheKeysFollowWhatTheContentIsMadeFrom)
{
    namespace fs = std::filesystem;
    content_test::TempDir source;
    ASSERT_FALSE(source.path().empty());
    const std::vector<std::string> files = {"tools/content/core.txt", "tools/gen_content/Pictures.cpp", "platform/Draw.cpp",
                                            "CMakeLists.txt", "events/CEvent100.cpp", "tests/party/SomeTest.cpp"};
    for (const std::string& f : files) content_test::WriteText(source.path() / f, f);
    const std::string generator = (source.path() / "gen_content").string();
    content_test::WriteText(generator, "program");
    const partytest::ContentKeys base = partytest::ContentKeysOf(source.path().string(), generator);

    struct Case {
        const char* file;
        bool mediaChanges;
    };
    const Case cases[] = {
        {"tools/content/core.txt", true},   {"tools/content/town.txt", true}, {"tools/gen_content/Pictures.cpp", true},
        {"tools/gen_content/Sounds.h", true}, {"platform/Draw.cpp", true},     {"CMakeLists.txt", true},
        {"events/CEvent100.cpp", false},    {"tests/party/SomeTest.cpp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = source.path() / c.file;
        const bool existed = fs::exists(path);
        const std::vector<uint8_t> before = content_test::ReadBytes(path);
        content_test::WriteText(path, "changed");
        const partytest::ContentKeys changed = partytest::ContentKeysOf(source.path().string(), generator);
        EXPECT_EQ(changed.media != base.media, c.mediaChanges);
        EXPECT_EQ(changed.files, base.files);
        if (existed) {
            content_test::WriteText(path, std::string(before.begin(), before.end()));
        } else {
            fs::remove(path);
        }
        EXPECT_EQ(partytest::ContentKeysOf(source.path().string(), generator).media, base.media);
    }

    // A generator program built again: the other files are made again, the pictures kept.
    fs::last_write_time(generator, fs::last_write_time(generator) + std::chrono::seconds(10));
    const partytest::ContentKeys rebuilt = partytest::ContentKeysOf(source.path().string(), generator);
    EXPECT_EQ(rebuilt.media, base.media);
    EXPECT_NE(rebuilt.files, base.files);
}

}  // namespace
