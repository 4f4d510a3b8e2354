// Base of the corridor's bosses whose strength follows the corridor (the abyss forms and the
// scaled boss): built at the labyrinth's enemy level, their row holds percentages of the level
// curve like the corridor's ordinary enemies, but they stay bosses and roll no level of their own.
#pragma once
#include <cstdint>

#include "enemies/CEndlessEnemy.h"

class CCorridorBossEnemy : public CBossEnemy {
protected:
    // `firstTierWithStats`: the lowest tier whose unit takes the row's percentages; below it the
    // unit is only a name for the compendium's list and scales whatever the base left (zeros).
    CCorridorBossEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const EndlessEnemyRow& row,
                       int firstTierWithStats, const FieldEnemyTraits& traits);
};

// The labyrinth's enemy level as a corridor boss reads it when built; 1 for a unit built without
// a battle or a labyrinth (a list of the class numbers), which has no corridor to follow.
int32_t CorridorBossLevel(const CBattleManager* battle);
