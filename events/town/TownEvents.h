// Town events, 30..67: the prologue (30), the first talks of the town's places (31..35, 37,
// 67), the shop's umbrella and crafting chain (40..45), the quest and recruit scenes (46..52,
// 61..64), the epilogue (60) and the corridor's two first notices (65, 66).
#pragma once
#include "core/CGameSystem.h"  // the music tracks the scenes ask for
#include "events/script/ScriptRunner.h"

DUSK_SCRIPT_EVENT(30)
DUSK_SCRIPT_EVENT(31)
DUSK_SCRIPT_EVENT(32)
DUSK_SCRIPT_EVENT(33)
DUSK_SCRIPT_EVENT(34)
DUSK_SCRIPT_EVENT(35)
DUSK_SCRIPT_EVENT(37)
DUSK_SCRIPT_EVENT(40)
DUSK_SCRIPT_EVENT(41)
DUSK_SCRIPT_EVENT(42)
DUSK_SCRIPT_EVENT(43)
DUSK_SCRIPT_EVENT(44)
DUSK_SCRIPT_EVENT(45)
DUSK_SCRIPT_EVENT(46)
DUSK_SCRIPT_EVENT(47)
DUSK_SCRIPT_EVENT(48)
DUSK_SCRIPT_EVENT(49)
DUSK_SCRIPT_EVENT(50)
DUSK_SCRIPT_EVENT(51)
DUSK_SCRIPT_EVENT(52)

// The epilogue: a town scene that ends on the last frame of its fade before drawing it, the
// screen being black by then.
class CEvent60 : public CScriptEvent {
public:
    CEvent60(CEventManager* manager, int x, int y, int number) : CScriptEvent(manager, x, y, number, 0, Script) {}
    int Update() override;
    static const EventScript Script;
};

DUSK_SCRIPT_EVENT(61)
DUSK_SCRIPT_EVENT(62)
DUSK_SCRIPT_EVENT(63)
DUSK_SCRIPT_EVENT(64)
DUSK_SCRIPT_EVENT(65)
DUSK_SCRIPT_EVENT(66)
DUSK_SCRIPT_EVENT(67)
