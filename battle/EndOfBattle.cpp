// Victory, defeat and escape, with the rewards and the after-battle upkeep.
#include "battle/CBattleManager.h"

void CBattleManager::UpdateVictory()
{
}

void CBattleManager::UpdateDefeat()
{
}

void CBattleManager::UpdateEscape()
{
}

void CBattleManager::RollDrops(int)
{
}
