// Wind crossing: once its story allows it, the wind carries the party straight on over a gap,
// one cell every 9 frames; before that it only says the wind is too weak.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 1, {-1, -1, -1}, 0, 1, {-1, 0, 0}, -1, -1};
// The story flag that lets each kind of crossing carry the party: Param / 1000 picks it.
constexpr int kEnablingFlags[2] = {2115, 2314};
constexpr int kFramesPerCell = 9;
constexpr int kCellsLeft = 9999;  // Work slot counting the cells still to cross

bool Enabled(const CEvent& event)
{
    const int kind = event.Param / 1000;
    return kind >= 0 && kind <= 1 && event.Manager->eventFlags[kEnablingFlags[kind]] >= 2;
}

}  // namespace

CEvent21::CEvent21(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 22);
}

int CEvent21::Update()
{
    CLabyrinth& lab = *Labyrinth;
    if (Phase == 0 && Frame == 0) LoadEventPictures(kLayout);
    Frame += 1;
    if (Phase == 110)
        lab.DrawCrossingView(Frame);
    else
        lab.Draw();

    switch (Phase) {
    case 0:
        Phase = Enabled(*this) ? 100 : 200;
        Frame = 0;
        return 0;
    case 100:
        Work[kCellsLeft] = Param % 1000;
        Phase = 110;
        Frame = 0;
        return 0;
    case 110: {
        if (Frame >= kFramesPerCell) {
            int x = lab.PosX;
            int y = lab.PosY;
            switch (lab.Facing) {
            case 1: y -= 1; break;
            case 2: x += 1; break;
            case 4: y += 1; break;
            case 8: x -= 1; break;
            default: break;
            }
            // The wind stops at the edge of the floor: the party stays on the last cell inside.
            if (x >= 0 && x < kFloorSize && y >= 0 && y < kFloorSize) {
                lab.PosX = x;
                lab.PosY = y;
            } else {
                Work[kCellsLeft] = 1;
            }
            Work[kCellsLeft] -= 1;
            Frame = 0;
        }
        if (Work[kCellsLeft] <= 0) {
            Phase = 120;
            Frame = 0;
        }
        return 0;
    }
    case 120:
        lab.RevealAround(lab.PosX, lab.PosY);
        System->shakeAmplitude = 0;
        return 1;
    case 200:
    case 210:
        ShowNotice(200, GetEventText(TEXT_WIND_WEAK_1), GetEventText(TEXT_WIND_WEAK_2),
                   GetEventText(TEXT_WIND_WEAK_3), 0, 10, 10);
        return 0;
    case 220:
        System->shakeAmplitude = 0;
        return 1;
    }
    return 0;
}
