// Pieces of the labyrinth screen shared by its drawing files and by the events that draw a
// labyrinth-like view of their own.
#pragma once

class CLabyrinth;
class CEvent;
class CEventManager;

namespace labscreen {

// The step offset of scene timer t for a facing; (0, 0) for a negative t or facing or an
// unknown facing.
void StepOffset(int t, int facing, int& ox, int& oy);
// A black (or white) box over the whole screen at an alpha.
void Dim(int alpha);
void Whiten(int alpha);

bool Inside(int x, int y);
bool Known(const CLabyrinth& lab, int x, int y);
bool Open(const CLabyrinth& lab, int x, int y);
bool KnownOpen(const CLabyrinth& lab, int x, int y);
// A known open cell with an open but unknown neighbour.
bool Frontier(const CLabyrinth& lab, int x, int y);
// Facing bits of the neighbours set in the terrain or the automap (the automap adds 16 when the
// cell itself is known).
int NeighbourBits(const CLabyrinth& lab, int x, int y, bool automap);
// The cell or one of its four neighbours is known and open.
bool SeenAround(const CLabyrinth& lab, int x, int y);
int ArmedFlag(const CEventManager& events, const CEvent& event);
bool PartyOnDarkCell(const CLabyrinth& lab);

// The caption of a floor of the normal labyrinth (1..21 and the deep floors 47..50), or
// nullptr for a floor without one.
const char* FloorCaption(int floor);
// The same captions over the wider range the wind crossing shows: floors 1..30 and 40..50.
const char* CrossingCaption(int floor);

}  // namespace labscreen

// The party on its cell, with its shadow.
void DrawPartySprite(CLabyrinth& lab);
// The message overlays of the states 6, 7, 8 and 20.
void DrawStateMessage(CLabyrinth& lab);
