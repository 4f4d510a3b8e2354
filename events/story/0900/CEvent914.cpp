// Pc12 knows the first ward for a charm that strengthens Pc35, the floor's guardian; Pc01 erases
// it, and the three other wards and the guardian scene are armed.
#include "events/story/0900/Story0900.h"

namespace {

constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {40, 0, 12}};
constexpr int kSpeakers20[] = {2, 1, 12, 2, 1, 2, 12, 12, 1, 2, 1};
// White added 12 a frame to 108 on frame 9, full on frame 10, down to 27 on frame 19.
constexpr ScriptFade kErased[] = {
    Frames(Flash(255, 255, 255, 0, 12), 1, 9),
    Frames(Flash(255, 255, 255, 375, -12), 10, 19),
};
constexpr int kSpeakers140[] = {2, 1};
// The ward 923 may already be erased: it is armed again all the same.
constexpr FlagWrite kArms[] = {{921, 1}, {922, 1}, {923, 1}, {924, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 120, kSpeakers20, kPortraits),
    Line(130, 1).Bound(19).Flashes(kErased),
    Lines(140, 150, kSpeakers140),
    Finish(160).Writes(kArms),
};

}  // namespace

const EventScript CEvent914::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {160, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
