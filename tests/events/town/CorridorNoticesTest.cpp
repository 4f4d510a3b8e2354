// The corridor's two first notices: three pages each, the own flag written as the last phase
// begins, and the scene handed back twenty frames later.
#include <string>
#include <vector>

#include "events/script/ScriptTexts.h"
#include "events/town/TownEvents.h"
#include "tests/events/EventWorld.h"

namespace {

using CorridorNotices = eventtest::EventWorld;

// Rows of a page: '@' between them, never the second byte of a double-byte character.
int RowsOf(const char* page)
{
    int rows = 1;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(page); *p != '\0'; ++p) {
        const bool lead = (*p >= 0x81 && *p <= 0x9F) || (*p >= 0xE0 && *p <= 0xFC);
        if (lead && p[1] != '\0') {
            ++p;
            continue;
        }
        rows += *p == '@';
    }
    return rows;
}

TEST_F(CorridorNotices, ThreePagesThenTheOwnFlagAndBackToTheLabyrinth)
{
    struct Case {
        int number;
        int rows[3];
    };
    for (const Case& c : {Case{65, {2, 4, 4}}, Case{66, {3, 4, 4}}}) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        events->StartEvent(c.number, 60, 67, 0);
        CEvent& notice = *events->runningEvent;
        EXPECT_EQ(notice.Trigger, 1);
        EXPECT_EQ(notice.Symbol, 0);
        for (int page = 0; page < 3; ++page) EXPECT_EQ(RowsOf(GetScriptPage(c.number, 10 + 10 * page)), c.rows[page]);

        int result = 0;
        int calls = 0;
        int flagPhase = -1;
        int flagFrame = -1;
        while (result == 0 && calls < 400) {
            // Decide on frame 7 of a page is too early; pressed again on frame 9 it turns the page.
            const int next = notice.Frame + 1;
            const bool page = notice.Phase >= 10 && notice.Phase <= 30;
            Hold(page && (next == 7 || next == 9) ? PAD_INPUT_1 : 0);
            result = notice.Update();
            ++calls;
            if (flagPhase < 0 && events->eventFlags[c.number] == 2) {
                flagPhase = notice.Phase;
                flagFrame = notice.Frame;
            }
        }
        EXPECT_EQ(result, 1);
        EXPECT_EQ(calls, 60 + 3 * 9 + 20);
        EXPECT_EQ(flagPhase, 40);
        EXPECT_EQ(flagFrame, 1);
    }
}

}  // namespace
