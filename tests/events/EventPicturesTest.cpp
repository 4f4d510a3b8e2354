// Every event class that has landed loads only pictures the content manifest lists.
#include <map>
#include <set>
#include <string>

#include "events/EventClasses.h"
#include "tests/events/EventWorld.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

using EventPictures = eventtest::EventWorld;

// For each landed class, starts it at cell 5, 5 and runs one Update with the kit's call log on, so
// only the pictures loaded on the first frame are checked; each loaded path must be a key of the
// manifest.
TEST_F(EventPictures, EveryLandedClassLoadsOnlyListedPictures)
{
    const std::map<std::string, content_test::Listed> listed = content_test::ReadListedFiles();
    ASSERT_FALSE(listed.empty());
    int landed = 0;
    for (int number = 0; number <= 10001; ++number) {
        if (!EventClassLanded(number)) continue;
        ++landed;
        SCOPED_TRACE(number);
        KitTest_SetRecording(true);
        events->StartEvent(number, 5, 5, 0);
        ASSERT_NE(events->runningEvent, nullptr);
        events->runningEvent->Update();
        std::set<std::string> loads;
        for (const std::string& line : coretest::Only(KitTest_TakeLog(), {"LoadGraph"})) {
            // The path is the text between the first two double quotes of the logged LoadGraph
            // call, converted from CP932 to UTF-8 to match the manifest's names.
            const size_t open = line.find('"');
            const size_t close = line.find('"', open + 1);
            loads.insert(content_test::Cp932ToUtf8(line.substr(open + 1, close - open - 1)));
        }
        KitTest_SetRecording(false);
        for (const std::string& path : loads) EXPECT_EQ(listed.count(path), 1u) << path;
    }
    EXPECT_GT(landed, 0);
}

}  // namespace
