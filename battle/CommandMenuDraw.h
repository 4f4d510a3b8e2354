// The command phase's drawing and the positions and strengths its screens follow.
#pragma once

class CBattleManager;

void DrawCommandMenu(CBattleManager& battle);

// Command row i (0..4); the row under the cursor stands 12 pixels further right.
int CommandRowX(int i, int cursor);
int CommandRowY(int i);
// Spell entry i at menu timer t; a list of nine or more grows upward to end at y 459.
int SpellEntryX(int i, int t);
int SpellEntryY(int i, int last);
int SpellEntryAlpha(int i, int t);
// Target rings shrink onto their slot over the first six frames.
double EnemyTargetRingScale(int t);
double PartyTargetRingScale(int t);
// The formation grid of the swap screens, and a swapped panel's sideways shift at timer t
// (direction 1 leaves to the right, -1 to the left).
int SwapGridX(int slot);
int SwapGridY(int slot);
int SwapPanelShift(int t, int direction);
// The help line of the command list.
const char* CommandHelpLine(int cursor, int battleKind);
