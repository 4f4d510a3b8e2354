// The file names the game chooses itself agree with the content manifest and with the music
// table's ids and folders.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ContentTestHelpers.h"
#include "core/ContentNames.h"

using content_test::Cp932ToUtf8;
using content_test::Listed;
using content_test::ReadListedFiles;

TEST(ContentNames, EveryNameTheGameChoosesIsInTheManifest)
{
    // ReadListedFiles returns an empty map when the manifest cannot be read, so this stops the
    // test before every name is reported missing.
    const std::map<std::string, Listed> listed = ReadListedFiles();
    ASSERT_FALSE(listed.empty()) << "no manifest found under DUSK_SOURCE_DIR/tools/content";

    // The game's names are CP932 bytes while the manifest keys are UTF-8, so each name is
    // converted before lookup; a failed conversion gives an empty string.
    std::vector<const char*> names = {ContentNames::kTrialPicture};
    for (const ContentNames::BgmFile& f : ContentNames::kBgmFiles) names.push_back(f.path);
    for (const char* name : names) {
        const std::string utf8 = Cp932ToUtf8(name);
        ASSERT_FALSE(utf8.empty()) << "not Shift-JIS: " << name;
        EXPECT_EQ(listed.count(utf8), 1u) << utf8 << " is not in the manifest";
    }
    const std::string trial = Cp932ToUtf8(ContentNames::kTrialPicture);
    EXPECT_EQ(trial.rfind("img1/Enemy/18_", 0), 0u) << trial;
}

TEST(ContentNames, MusicTableHasEveryTrackIdInItsFolder)
{
    struct Case {
        int id;
        const char* folder;  // bgm1 and bgm2 names start with the id in three digits
        bool numbered;
    };
    // Each row is a track id, the folder its file must start with, and whether the file name right
    // after that folder begins with the id.
    const Case cases[] = {
        {1, "bgm1/bgm/", true},     {10, "bgm1/bgm/", true},    {100, "bgm1/bgm/", true},  {101, "bgm1/bgm/", true},
        {102, "bgm1/bgm/", true},   {103, "bgm1/bgm/", true},   {104, "bgm1/bgm/", true},  {105, "bgm1/bgm/", true},
        {106, "bgm1/bgm/", true},   {110, "bgm3/bgm/", false},  {111, "bgm3/bgm/", false}, {112, "bgm3/bgm/", false},
        {113, "bgm3/bgm/", false},  {120, "bgm3/bgm/", false},  {121, "bgm3/bgm/", false}, {122, "bgm3/bgm/", false},
        {130, "bgm3/bgm/", false},  {200, "bgm1/bgm/", true},   {201, "bgm1/bgm/", true},  {202, "bgm3/bgm/", false},
        {203, "bgm3/bgm/", false},  {204, "bgm3/bgm/", false},  {210, "bgm1/bgm/", true},  {220, "bgm1/bgm/", true},
        {221, "bgm1/bgm/", true},   {230, "bgm1/bgm/", true},   {240, "bgm1/bgm/", true},  {241, "bgm1/bgm/", true},
        {250, "bgm1/bgm/", true},   {251, "bgm2/bgm/", true},   {252, "bgm3/bgm/", false}, {280, "bgm1/bgm/", true},
        {290, "bgm1/bgm/", true},
    };
    // A count mismatch catches tracks in the table that have no row here.
    EXPECT_EQ(std::size(ContentNames::kBgmFiles), std::size(cases));
    for (const Case& c : cases) {
        const char* path = ContentNames::BgmPath(c.id);
        ASSERT_NE(path, nullptr) << "no track for id " << c.id;
        const std::string p = path;
        EXPECT_EQ(p.rfind(c.folder, 0), 0u) << c.id << ": " << p;
        if (c.numbered) {
            char prefix[8];
            // Id 1 gives "001_" and id 240 gives "240_"; only the four characters right after the
            // folder are compared.
            std::snprintf(prefix, sizeof prefix, "%03d_", c.id);
            EXPECT_EQ(p.compare(std::strlen(c.folder), 4, prefix), 0) << c.id << ": " << p;
        }
        EXPECT_EQ(p.substr(p.size() - 4), ".ogg") << p;
    }
    // Ids next to listed ones, zero and a negative id must all map to no track.
    for (int silent : {0, 2, 5, 11, 107, 114, 205, 253, 291, -1}) {
        EXPECT_EQ(ContentNames::BgmPath(silent), nullptr) << silent;
    }
}
