// Pc44 and Pc42 meet the party, trade news about an opponent, and leave.
#include "events/story/0700/Story0700.h"

namespace {

constexpr int kSpeakers50[] = {2, 1, 44, 2, 44, 44, 42, 6, 44, 3, 3, 42, 44, 44, 1, 42, 44, 42, 44};
constexpr int kSpeakers250[] = {1, 2, 2};
// The two leave one after the other in 240 before Pc02 speaks.
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},  {20, 10, 1},      {30, 0, 44, 60},  {40, 1, 42},
                                         {120, 10, 6}, {140, 11, 3},     {190, 10, 1},     {240, 0, 0, 1},
                                         {240, 1, 0, 10}, {240, 9, 2, 90}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Line(20, 1).Portraits(kPortraits),
    Line(30, 44).LineAt(100).Portraits(kPortraits),
    Line(40, 42).Portraits(kPortraits),
    Lines(50, 230, kSpeakers50, kPortraits),
    Line(240, 2).LineAt(90).Portraits(kPortraits),
    Lines(250, 270, kSpeakers250),
    Finish(280),
};

}  // namespace

const EventScript CEvent715::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {280, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
