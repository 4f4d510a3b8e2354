// Corridor enemies 3401..3410, the fifth block of the endless corridor.
#pragma once

#include "enemies/CEndlessEnemy.h"

// Each class declares a constructor that passes its own id and tables to CEndlessEnemy, plus a
// ChooseAction override.
class CEnemy_03401 : public CEndlessEnemy {
public:
    CEnemy_03401(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03402 : public CEndlessEnemy {
public:
    CEnemy_03402(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// The ChooseAction for 3403 calls UseOnPick(10000, 0) twice, so each blow draws its own target.
class CEnemy_03403 : public CEndlessEnemy {
public:
    CEnemy_03403(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// The definition for 3404 mixes turn parity, two DrawChance checks and a table.
class CEnemy_03404 : public CEndlessEnemy {
public:
    CEnemy_03404(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03405 : public CEndlessEnemy {
public:
    CEnemy_03405(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03406 : public CEndlessEnemy {
public:
    CEnemy_03406(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03407 : public CEndlessEnemy {
public:
    CEnemy_03407(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03408 : public CEndlessEnemy {
public:
    CEnemy_03408(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// The definition for 3409 uses Prepare on turn 1 and FollowUpIfPrepared on later turns.
class CEnemy_03409 : public CEndlessEnemy {
public:
    CEnemy_03409(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// This is the last class of the block, and its definition uses a three-row table with fourth
// values.
class CEnemy_03410 : public CEndlessEnemy {
public:
    CEnemy_03410(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
