// Arrow cells (events 17..20): one frame that turns the party to the arrow and hands it to the
// labyrinth's slide, which carries it one cell on.
#pragma once

class CEvent;

int PushAlongArrow(CEvent& event, int facing);
