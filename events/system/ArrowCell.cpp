#include "events/system/ArrowCell.h"

#include "events/CEvent.h"
#include "labyrinth/CLabyrinth.h"

int PushAlongArrow(CEvent& event, int facing)
{
    event.Frame += 1;
    event.Labyrinth->Draw();
    if (event.Phase == 0) {
        // The slide state of the labyrinth does the moving, and tests the cell ahead.
        event.Labyrinth->LabyrinthState = 100;
        event.Labyrinth->Facing = facing;
    }
    return 1;
}
