// The reset circle of floors 13 and 14: a flash of white light turns off every switch of both
// floors, then a notice says so. Usable any number of times.
#include "events/story/1300/Story1300.h"
#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "labyrinth/CLabyrinth.h"

namespace {

int ResetSwitches(CEvent& event, const ScriptRow&)
{
    if (event.Frame < 40) return 0;
    for (int flag : floor13::kFloor13Switches) event.Manager->eventFlags[flag] = 0;
    for (int flag : floor13::kFloor14Switches) event.Manager->eventFlags[flag] = 0;
    if (event.Labyrinth != nullptr) event.Labyrinth->ComputeFloorTemperature();
    event.Phase = 20;
    event.Frame = 0;
    return 0;
}

int ResetNotice(CEvent& event, const ScriptRow&)
{
    const char* text = GetScriptItemNotice(1350, 30);
    return floor13::NoticeThenEnd(event, 30, text != nullptr ? text : "");
}

constexpr ScriptRow kRows[] = {
    Wait(0, 1),
    HookRow(10, ResetSwitches).Fade(floor13::kLightRises),
    FadeRow(20, floor13::kLightFades, 20),
    HookRow(30, ResetNotice),
    HookRow(40, ResetNotice),
};

}  // namespace

const EventScript CEvent1350::Script = {
    .constants = {.trigger = 3, .symbol = 59, .mark = 1},
    .frame = FRAME_NO_DIM,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
