// Corridor enemies 3301..3310, the fourth block of the endless corridor.
#pragma once

#include "enemies/CEndlessEnemy.h"

// Each class here forwards battle, slot and tier to CEndlessEnemy with its own id, and overrides
// ChooseAction for its per-turn pick.
class CEnemy_03301 : public CEndlessEnemy {
public:
    CEnemy_03301(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03302 : public CEndlessEnemy {
public:
    CEnemy_03302(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03303 : public CEndlessEnemy {
public:
    CEnemy_03303(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03304 : public CEndlessEnemy {
public:
    CEnemy_03304(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// The definition for 3305 switches tables when OpenTurn reports turn 1.
class CEnemy_03305 : public CEndlessEnemy {
public:
    CEnemy_03305(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its ChooseAction writes stats[StatEvasion] as well as choosing an action. It sets 128 on odd
// turns and 10 on even turns, at choice time.
class CEnemy_03306 : public CEndlessEnemy {
public:
    CEnemy_03306(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03307 : public CEndlessEnemy {
public:
    CEnemy_03307(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// The definition for 3308 keeps the same two actions but changes their odds after turn 1.
class CEnemy_03308 : public CEndlessEnemy {
public:
    CEnemy_03308(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03309 : public CEndlessEnemy {
public:
    CEnemy_03309(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// This is the last class of the block, and its definition uses a plain two-row table.
class CEnemy_03310 : public CEndlessEnemy {
public:
    CEnemy_03310(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
