// A temperature switch of floor 13 or 14: pressing it turns the switch flag its param names on
// (from 0) or off (from any other value) in a flash of white light, and the floor's temperature
// follows. The event's own flag stays armed, so a switch can be used any number of times.
#include "events/story/1300/Story1300.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"

namespace {

// The light is at its height on frame 40: the switch turns there.
int TurnSwitch(CEvent& event, const ScriptRow&)
{
    if (event.Frame < 40) return 0;
    if (event.Param >= 0 && event.Param < kEventFlags) {
        int& flag = event.Manager->eventFlags[event.Param];
        flag = flag == 0 ? 1 : 0;
    }
    if (event.Labyrinth != nullptr) event.Labyrinth->ComputeFloorTemperature();
    event.Phase = 20;
    event.Frame = 0;
    return 0;
}

// One frame of waiting, 40 of rising light, 20 of fading: 61 frames in all.
constexpr ScriptRow kRows[] = {
    Wait(0, 1),
    HookRow(10, TurnSwitch).Fade(floor13::kLightRises),
    EndWithoutFlags(20).Fade(floor13::kLightFades),
};

}  // namespace

const EventScript CEvent1316::Script = {
    .constants = {.trigger = 3, .symbol = 56, .mark = 1},
    .frame = FRAME_NO_DIM,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
