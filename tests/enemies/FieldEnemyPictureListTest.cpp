// Every field enemy's, boss's and corridor enemy's picture is in the content manifest, so the generated content has it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FieldEnemyFixture.h"
#include "battle/Factories.h"
#include "enemies/CFieldEnemy.h"
#include "tests/tools/ContentTestHelpers.h"

using content_test::Cp932ToUtf8;
using enemy_test::CallsOf;
using enemy_test::FieldEnemyClassesIn;
using enemy_test::FieldEnemyFixture;

namespace {

// path -> "width height" of every picture line of tools/content/enemies.txt
std::map<std::string, std::string> ReadEnemyManifest()
{
    // Maps each manifest path to its "width height".
    std::map<std::string, std::string> listed;
    std::string root;
    if (const char* source = std::getenv("DUSK_SOURCE_DIR")) {
        root = source;
    } else {
        // Without the variable, the tree this file was compiled from.
        root = __FILE__;
        // Cuts the path at "/tests/enemies/" to reach the tree's root.
        root = root.substr(0, root.rfind("/tests/enemies/"));
    }
    std::ifstream in(root + "/tools/content/enemies.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string path, width, height;
        // Blank lines and lines whose first word starts with '#' are skipped; a line missing its
        // sizes maps to " ".
        if (!(words >> path) || path[0] == '#') continue;
        words >> width >> height;
        listed[path] = width + " " + height;
    }
    return listed;
}

}  // namespace

using FieldEnemyPictures = FieldEnemyFixture;

// Gathers every class from the three makers and builds each one at tier 1 with the right maker.
// The path of its single LoadGraph is converted from CP932 to UTF-8 and looked up in the manifest,
// where it must be 256 by 256.
TEST_F(FieldEnemyPictures, EveryLoadedPictureIsListed)
{
    const std::map<std::string, std::string> listed = ReadEnemyManifest();
    ASSERT_FALSE(listed.empty()) << "tools/content/enemies.txt not found under DUSK_SOURCE_DIR";
    const std::vector<int> numbers = FieldEnemyClassesIn(1, 999);
    // At least 114 field classes and 23 bosses, and exactly 95 corridor enemies.
    ASSERT_GE(numbers.size(), 36u + 78u);
    const std::vector<int> bosses = FieldEnemyClassesIn(8000, 9999, NewBossEnemy);
    ASSERT_GE(bosses.size(), 23u);
    const std::vector<int> corridor = FieldEnemyClassesIn(3000, 3999, NewShadowOrEndlessEnemy);
    ASSERT_EQ(corridor.size(), 95u);
    std::vector<int> all = numbers;
    all.insert(all.end(), bosses.begin(), bosses.end());
    all.insert(all.end(), corridor.begin(), corridor.end());
    for (int number : all) {
        SCOPED_TRACE(number);
        // The ranges match the ones scanned above; setting the fixture's maker makes Build use it.
        maker = number < 1000 ? NewFieldEnemyClass : number < 8000 ? NewShadowOrEndlessEnemy : NewBossEnemy;
        CUnit* u = nullptr;
        std::vector<std::string> log = BuildRecorded(number, 1, &u);
        ASSERT_NE(u, nullptr);
        const std::vector<std::string> loads = CallsOf(log, "LoadGraph");
        ASSERT_EQ(loads.size(), 1u);
        // LoadGraph("path", 0)
        const size_t open = loads[0].find('"');
        const size_t close = loads[0].find('"', open + 1);
        ASSERT_NE(close, std::string::npos) << loads[0];
        // Logged paths are in CP932, while manifest keys are UTF-8.
        const std::string utf8 = Cp932ToUtf8(loads[0].substr(open + 1, close - open - 1));
        ASSERT_FALSE(utf8.empty());
        const auto it = listed.find(utf8);
        ASSERT_NE(it, listed.end()) << utf8 << " is not in the manifest";
        EXPECT_EQ(it->second, "256 256") << utf8;
    }
}
