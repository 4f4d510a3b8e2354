// Ward light: takes a fifth of the wards held and shows the map in a 17 x 17 square around the
// party. With fewer than five wards the light is free.
#include <cstdio>

#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"
#include "events/system/TokenServices.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr int kReach = 8;

}  // namespace

CEvent98::CEvent98(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 1, 35);
}

int CEvent98::Update()
{
    BeginFrame(kTokenServiceLayout);
    CLabyrinth& lab = *Labyrinth;
    if (Phase == 0) {
        WaitFrames(20);
        return 0;
    }

    const int fee = lab.CorridorSteps / 5;
    char ask[160];
    snprintf(ask, sizeof ask, "七星の護りを%d捧げ、周囲を照らしますか？", fee);
    const char* const paid[3] = {GetEventText(TEXT_LIGHT_UP_OFFER), ask, nullptr};
    const char* const free[3] = {GetEventText(TEXT_LIGHT_UP_OFFER), GetEventText(TEXT_LIGHT_UP_FREE),
                                 "周囲を照らしますか？"};
    bool landed = false;
    const int result = RunTokenService(*this, lab.CorridorSteps >= 5 ? paid : free,
                                       "周囲のマップが明るく照らされた！", &landed);
    if (landed) {
        if (lab.CorridorSteps >= 5) lab.CorridorSteps -= fee;
        // The square is clipped to the grid: a party near an edge lights only what is there.
        for (int i = lab.PosX - kReach; i <= lab.PosX + kReach; ++i) {
            for (int j = lab.PosY - kReach; j <= lab.PosY + kReach; ++j) {
                if (i < 0 || i >= kFloorSize || j < 0 || j >= kFloorSize) continue;
                if (lab.TerrainGrid[i][j] != CELL_ROCK) lab.AutomapGrid[i][j] = 1;
            }
        }
    }
    return result;
}
