/*
 * Enemy 3902 passes its number with the shared block-39 tables and uses kBlock39Actions each turn.
 */
#include "enemies/3900/EndlessEnemies3900.h"

CEnemy_03902::CEnemy_03902(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3902, kBlock39Row, kBlock39Traits)
{
}

void CEnemy_03902::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kBlock39Actions);
}
