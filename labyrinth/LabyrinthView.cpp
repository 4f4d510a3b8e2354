// The labyrinth screen: the floor view, its captions and overlays, the minimap and the map view.
#include "labyrinth/CLabyrinth.h"

void CLabyrinth::Draw()
{
}
