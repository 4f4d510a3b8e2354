// The unit information panels: the status list of a unit at the bottom of the screen (party
// slots) or at the top (enemy slots).
#pragma once

class CBattleManager;

void DrawStatusListBottom(CBattleManager& battle, int slot);
void DrawStatusListTop(CBattleManager& battle, int slot);
