// The drawing of the command phase: the battle stage under the menu.
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"

void CBattleManager::DrawCommand()
{
    DrawBattleTick(*this);
}
