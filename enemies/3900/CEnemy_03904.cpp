/*
 * Enemy 3904 is built from the block-39 row and traits, and uses OpenTurn's chance value to pick
 * its skill.
 */
#include "enemies/3900/EndlessEnemies3900.h"

CEnemy_03904::CEnemy_03904(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3904, kBlock39Row, kBlock39Traits)
{
}

void CEnemy_03904::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kBlock39Actions);
}
