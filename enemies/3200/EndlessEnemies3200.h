// Corridor enemies 3201..3211, the third block of the endless corridor.
#pragma once

#include "enemies/CEndlessEnemy.h"

class CEnemy_03201 : public CEndlessEnemy {
public:
    CEnemy_03201(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03202 : public CEndlessEnemy {
public:
    CEnemy_03202(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03203 : public CEndlessEnemy {
public:
    CEnemy_03203(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03204 : public CEndlessEnemy {
public:
    CEnemy_03204(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Each class in this block has the same shape: the constructor passes battle, slot and tier, plus
// its own id and file-local tables, to CEndlessEnemy.
class CEnemy_03205 : public CEndlessEnemy {
public:
    CEnemy_03205(CBattleManager* battle, int slot, int tier);
    // Every override shown for this block calls OpenTurn before any Use call, and the turn count
    // and roll it returns drive the pick.
    void ChooseAction() override;
};

class CEnemy_03206 : public CEndlessEnemy {
public:
    CEnemy_03206(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03207 : public CEndlessEnemy {
public:
    CEnemy_03207(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03208 : public CEndlessEnemy {
public:
    CEnemy_03208(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03209 : public CEndlessEnemy {
public:
    CEnemy_03209(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Of this block's shown overrides, this is the one that branches on turn parity instead of on the
// roll alone.
class CEnemy_03210 : public CEndlessEnemy {
public:
    // The id handed to the base is 3210, the same as the number in the class name.
    CEnemy_03210(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its definition uses a two-row table and no turn checks.
class CEnemy_03211 : public CEndlessEnemy {
public:
    CEnemy_03211(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
