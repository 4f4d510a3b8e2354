// A magic circle of floors 13 and 14: inside its pair's temperature window it fades the view out,
// puts the party on the partner circle's cell (facing kept) and fades back in; outside it tells
// the window. The move ends no step, so the partner does not fire until the party steps off and
// back on.
#include <cstdio>

#include "events/story/1300/Story1300.h"
#include "labyrinth/CLabyrinth.h"

namespace {

// Work ints of the circle: its window and destination, taken on the first call.
enum CircleWork : int { WORK_LOW, WORK_HIGH, WORK_TO_X, WORK_TO_Y };

int ChooseWay(CEvent& event, const ScriptRow&)
{
    const floor13::CircleWay way = floor13::FindCircle(event.Param);
    if (way.known) {
        event.Work[WORK_LOW] = way.low;
        event.Work[WORK_HIGH] = way.high;
        event.Work[WORK_TO_X] = way.toX;
        event.Work[WORK_TO_Y] = way.toY;
    }
    const int t = event.Labyrinth != nullptr ? event.Labyrinth->FloorTemperature : 0;
    const bool works = way.known && event.Work[WORK_LOW] <= t && t <= event.Work[WORK_HIGH];
    event.Phase = works ? 10 : 200;
    event.Frame = 0;
    return 0;
}

int Darken(CEvent& event, const ScriptRow&)
{
    if (event.Frame <= 59) return 0;
    event.Phase = 20;
    event.Frame = 0;
    if (event.Labyrinth != nullptr) {
        event.Labyrinth->PosX = event.Work[WORK_TO_X];
        event.Labyrinth->PosY = event.Work[WORK_TO_Y];
        event.Labyrinth->RevealAround(event.Work[WORK_TO_X], event.Work[WORK_TO_Y]);
    }
    return 0;
}

int Brighten(CEvent& event, const ScriptRow&)
{
    return event.Frame >= 60 ? 1 : 0;
}

int TellWindow(CEvent& event, const ScriptRow&)
{
    const int low = event.Work[WORK_LOW];
    const int high = event.Work[WORK_HIGH];
    char text[200];
    snprintf(text, sizeof text, "この魔法陣は、フロアの温度が%d.%d度～%d.%d度の時にしか動作しないようだ。", low / 10,
             low % 10, high / 10, high % 10);
    return floor13::NoticeThenEnd(event, 200, text);
}

constexpr ScriptRow kRows[] = {
    HookRow(0, ChooseWay),
    HookRow(10, Darken).Fade(Black(0, 5)),
    HookRow(20, Brighten).Fade(Black(300, -5)),
    HookRow(200, TellWindow),
    HookRow(210, TellWindow),
};

}  // namespace

const EventScript CEvent1317::Script = {
    .constants = {.trigger = 1, .symbol = 8, .mark = 0},
    .frame = FRAME_NO_DIM,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
