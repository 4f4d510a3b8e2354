// Abyss forms 2101 and 2102 of roster characters 1 and 2, the bosses of corridor levels 10 and
// 20, as strong as the corridor they are met in.
#pragma once

#include "enemies/CCorridorBossEnemy.h"

class CEnemy_2101 : public CCorridorBossEnemy {
public:
    CEnemy_2101(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_2102 : public CCorridorBossEnemy {
public:
    CEnemy_2102(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
