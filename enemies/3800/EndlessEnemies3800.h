// Corridor enemies 3801..3807, the deepest block the corridor sends.
#pragma once

#include "enemies/CEndlessEnemy.h"

// Seven classes of one shape follow: each constructor takes battle, slot and tier, and each class
// overrides CEndlessEnemy's ChooseAction.
class CEnemy_03801 : public CEndlessEnemy {
public:
    CEnemy_03801(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03802 : public CEndlessEnemy {
public:
    CEnemy_03802(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03803 : public CEndlessEnemy {
public:
    CEnemy_03803(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03804 : public CEndlessEnemy {
public:
    CEnemy_03804(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03805 : public CEndlessEnemy {
public:
    CEnemy_03805(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03806 : public CEndlessEnemy {
public:
    CEnemy_03806(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// As its definition shows, 3807 passes tier on to CEndlessEnemy unchanged, together with its
// number, its stat row and its traits, and then chooses its skill by chance each turn.
class CEnemy_03807 : public CEndlessEnemy {
public:
    CEnemy_03807(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
