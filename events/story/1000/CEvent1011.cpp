// A scorched scrap of clothing in the sand: it belongs to whichever of Pc16 and Pc17 stayed behind
// on floor 5. With Pc16 taken along (513 at exactly 2) it is Pc17's and Pc04 knows it; otherwise
// it is Pc16's and Pc31 knows it. Either way the search (1018) is armed.
#include "events/story/1000/Story1000.h"

namespace {

constexpr ScriptBranch kByWhoStayed[] = {IfFlag(513, CMP_EQ, 2, 10), Otherwise(200)};
constexpr int kSpeakers20[] = {1, 2, 1, 4, 1, 4, 4, 2, 1};
constexpr int kSpeakers210[] = {1, 2};
constexpr int kSpeakers230[] = {1, 31, 1, 31, 2, 31, 1, 31};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},  {20, 10, 1},  {50, 9, 4},
                                         {200, 11, 2}, {210, 10, 1}, {240, 9, 31}};
constexpr FlagWrite kArmsTheSearch[] = {{1018, 1}};

// Pc31's version opens and closes with the words of Pc04's.
constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByWhoStayed),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 100, kSpeakers20, kPortraits),
    Finish(110).Writes(kArmsTheSearch),
    Line(200, 2).LineAt(20).Portraits(kPortraits).TextFrom(0, -190),
    Lines(210, 220, kSpeakers210, kPortraits).TextFrom(0, -190),
    Lines(230, 300, kSpeakers230, kPortraits),
    Line(310, 1).TextFrom(0, -210),
    Finish(320).Writes(kArmsTheSearch),
};

}  // namespace

const EventScript CEvent1011::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {110, 320, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
