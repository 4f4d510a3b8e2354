// Corridor enemies 3701..3708, the eighth block of the endless corridor.
#pragma once

#include "enemies/CEndlessEnemy.h"

// Each class declared here adds to CEndlessEnemy only a constructor taking battle, slot and tier
// and an override of ChooseAction.
class CEnemy_03701 : public CEndlessEnemy {
public:
    CEnemy_03701(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03702 : public CEndlessEnemy {
public:
    CEnemy_03702(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 3703's routine calls HalveStat on StatDefence and StatMind on every odd turn, passing
// kShellFloor, which is 10000.
class CEnemy_03703 : public CEndlessEnemy {
public:
    CEnemy_03703(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Enemy 3704's routine calls OpenTurn and then uses 20034 through UseOnPick every turn, with no
// roll table.
class CEnemy_03704 : public CEndlessEnemy {
public:
    CEnemy_03704(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03705 : public CEndlessEnemy {
public:
    CEnemy_03705(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03706 : public CEndlessEnemy {
public:
    CEnemy_03706(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03707 : public CEndlessEnemy {
public:
    CEnemy_03707(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03708 : public CEndlessEnemy {
public:
    CEnemy_03708(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
