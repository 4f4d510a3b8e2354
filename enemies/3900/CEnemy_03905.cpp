/*
 * Enemy 3905 differs from 3901 to 3904 only in the number it gives CEndlessEnemy.
 */
#include "enemies/3900/EndlessEnemies3900.h"

CEnemy_03905::CEnemy_03905(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3905, kBlock39Row, kBlock39Traits)
{
}

void CEnemy_03905::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kBlock39Actions);
}
