// The script of the stairs up (event 1) and down (event 2): a question, a fade to black, and
// the party on the destination cell of the stair code. Climbing to floors 4 and 7 the first
// time arms their story.
#pragma once

class CEvent;

int RunStairs(CEvent& event, bool up);
