// The corridor's scaled boss 4110 of corridor level 30, drawn with the corridor's pictures.
#pragma once

#include "enemies/CCorridorBossEnemy.h"

class CEnemy_04110 : public CCorridorBossEnemy {
public:
    CEnemy_04110(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
