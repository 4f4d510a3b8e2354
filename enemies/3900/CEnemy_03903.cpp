/*
 * Like 3901 but numbered 3903: it uses the shared block-39 tables and one chance-picked skill per
 * turn.
 */
#include "enemies/3900/EndlessEnemies3900.h"

CEnemy_03903::CEnemy_03903(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3903, kBlock39Row, kBlock39Traits)
{
}

void CEnemy_03903::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kBlock39Actions);
}
