// The corridor's pick-ups (wards 28, remnants 29, a key 92) run one script.
#pragma once

class CEvent;

// One frame of a pick-up: the narration, a white flash, the banner; 2 on the last frame, on
// which the caller adds the gain and ends.
int RunCorridorPickup(CEvent& event, int narration, const char* banner);
