// Floor 19, events 1900..1922: the arrival scene (1900), the three orb groups that seal and open
// the floor's passages (red 1911..1914, cyan 1915..1918, green 1919..1922) and the white orb
// that puts all three back (1910).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/GateSwitchGroup.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(1900)

// The white orb: every group back to its first passage open and its second sealed, then a
// notice. It never ends for good.
class CEvent1910 : public CEvent {
public:
    CEvent1910(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

// Group A (red): one switch, two passages, the marker under both.
DUSK_GATE_SWITCH(1911, 1912, 1913, 56)
DUSK_GATE(1912, 57)
DUSK_GATE(1913, 57)
DUSK_GATE_MARKER(1914, 58)
// Group B (cyan): two switch cells share the one switch.
DUSK_GATE_SWITCH(1915, 1916, 1917, 53)
DUSK_GATE(1916, 54)
DUSK_GATE(1917, 54)
DUSK_GATE_MARKER(1918, 55)
// Group C (green).
DUSK_GATE_SWITCH(1919, 1920, 1921, 50)
DUSK_GATE(1920, 51)
DUSK_GATE(1921, 51)
DUSK_GATE_MARKER(1922, 52)
