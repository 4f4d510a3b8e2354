// The unit information panels. Not drawn yet: the command screens call them at their places.
#include "battle/UnitPanels.h"

void DrawStatusListBottom(CBattleManager&, int)
{
}

void DrawStatusListTop(CBattleManager&, int)
{
}
