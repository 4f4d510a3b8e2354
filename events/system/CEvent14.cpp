// Floor drop: the floor gives way and the party falls to the floor below.
#include "core/CGameSystem.h"
#include "events/system/EventDestinations.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
// No portraits and no box; the frame head presets Yes on the shared prompt cursor.
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 1, {-1, -1, -1}, 0, 1, {-1, 0, 0}, 0, -1};

// The one drop that does not keep the party's cell.
constexpr int kDropToCentre = 1701;

}  // namespace

void DropLanding(int param, int* x, int* y)
{
    if (param != kDropToCentre) return;
    *x = 60;
    *y = 65;
}

CEvent14::CEvent14(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 15);
}

int CEvent14::Update()
{
    BeginFrame(kLayout);
    DimScreen(5 * Frame);
    if (Frame < 60) return 0;

    CLabyrinth* labyrinth = Labyrinth;
    if (labyrinth->EndlessMode == 0) labyrinth->WriteAutomap(labyrinth->Floor);
    DropLanding(Param, &labyrinth->PosX, &labyrinth->PosY);
    labyrinth->Floor -= 1;
    labyrinth->LoadFloor(labyrinth->Floor);
    labyrinth->LabyrinthState = 0;
    System->sceneTimer = 0;
    labyrinth->RevealAround(labyrinth->PosX, labyrinth->PosY);
    return 1;
}
