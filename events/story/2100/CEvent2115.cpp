// The wind orb at (45, 81) of the changed floor 21: touching it strengthens the floor's wind, and
// from then on the wind cells carry the party.
#include "events/story/2100/Story2100.h"

namespace {

constexpr int kSpeakers20[] = {51, 1, 51, 1, 51};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 0, 51}};
// White light added over the scene: 5 a frame up to frame 59, then 550 - 5 x frame.
constexpr ScriptFade kOrbLight[] = {Frames(Flash(255, 255, 255, 0, 5), 1, 59), From(Flash(255, 255, 255, 550, -5), 60)};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 60, kSpeakers20, kPortraits),
    Wait(70, 120).Flashes(kOrbLight),
    // The wind has grown stronger: a notice without an item, fading out at 40 a frame.
    ItemNotice(80).Out(40, 10),
    Finish(100),
};

}  // namespace

const EventScript CEvent2115::Script = {
    .constants = {.trigger = 1, .symbol = 53, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {100, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
