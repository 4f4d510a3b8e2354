// The script the hidden passages and their opened ends share.
#pragma once

class CEvent;

// A hidden passage: the narration, a fade to black that carries the party through, sets the
// pair's flag and places the two opened ends; result 2 so the hidden one goes. With
// floorOneOnly only the two passages of floor 1 are known.
int RunHiddenPassage(CEvent& event, bool floorOneOnly);
// An opened end: a fade that carries the party to the far side; result 1, the end stays.
int RunOpenedPassage(CEvent& event);
