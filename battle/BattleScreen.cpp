// Drawings of the battle phases that show the battle without changing it.
#include "battle/CBattleManager.h"

void CBattleManager::DrawStart()
{
}

void CBattleManager::DrawTick()
{
}

void CBattleManager::DrawCommand()
{
}

void CBattleManager::DrawAftermath()
{
}

void CBattleManager::DrawVictory()
{
}

void CBattleManager::DrawDefeat()
{
}
