/*
 * Corridor enemy 3901 is built from the shared block-39 row and traits, and chooses by chance each
 * turn.
 */
#include "enemies/3900/EndlessEnemies3900.h"

CEnemy_03901::CEnemy_03901(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3901, kBlock39Row, kBlock39Traits)
{
}

void CEnemy_03901::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kBlock39Actions);
}
