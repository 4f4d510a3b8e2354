// Corridor enemies 3101..3112, the second block of the endless corridor.
#pragma once

#include "enemies/CEndlessEnemy.h"

// The classes for the second block follow the same pattern as the first. Each one adds only a
// constructor and a ChooseAction override, and keeps its data in its own source file's unnamed
// namespace.
class CEnemy_03101 : public CEndlessEnemy {
public:
    // Passes battle, slot and tier straight to CEndlessEnemy, with the number 3101 and the row and
    // traits from its source file; the body does no further work.
    CEnemy_03101(CBattleManager* battle, int slot, int tier);
    // Each definition opens with OpenTurn. 03101 reads both the turn and the roll, the table users
    // read only the roll, and the fixed-skill enemies read neither.
    void ChooseAction() override;
};

class CEnemy_03102 : public CEndlessEnemy {
public:
    CEnemy_03102(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03103 : public CEndlessEnemy {
public:
    CEnemy_03103(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03104 : public CEndlessEnemy {
public:
    CEnemy_03104(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03105 : public CEndlessEnemy {
public:
    CEnemy_03105(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03106 : public CEndlessEnemy {
public:
    CEnemy_03106(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03107 : public CEndlessEnemy {
public:
    CEnemy_03107(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03108 : public CEndlessEnemy {
public:
    CEnemy_03108(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03109 : public CEndlessEnemy {
public:
    CEnemy_03109(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03110 : public CEndlessEnemy {
public:
    CEnemy_03110(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03111 : public CEndlessEnemy {
public:
    CEnemy_03111(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03112 : public CEndlessEnemy {
public:
    CEnemy_03112(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
