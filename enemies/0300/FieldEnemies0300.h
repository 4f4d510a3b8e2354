// Field enemies 300..316: the large beasts of the area with the picture prefix 20 and the strong
// enemies of the later areas (prefix 21).
#pragma once

#include "enemies/CFieldEnemy.h"

// Every class in this header derives from CFieldEnemy and declares the same two members: a
// constructor taking the battle manager, a slot and a tier, and an override of ChooseAction.
class CEnemy_00300 : public CFieldEnemy {
public:
    // The constructors in the shown source files forward these three values to CFieldEnemy,
    // together with the enemy's id and its local stat rows and trait table.
    CEnemy_00300(CBattleManager* battle, int slot, int tier);
    // Each shown override advances the turn, takes one or more draws, and calls UseOnPick or
    // UseOnSelf exactly once.
    void ChooseAction() override;
};

class CEnemy_00301 : public CFieldEnemy {
public:
    CEnemy_00301(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00302 : public CFieldEnemy {
public:
    CEnemy_00302(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00303 : public CFieldEnemy {
public:
    CEnemy_00303(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its override also lowers its own defence and mind on odd turns, clamped at a floor, at the
// moment it chooses.
class CEnemy_00304 : public CFieldEnemy {
public:
    CEnemy_00304(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00305 : public CFieldEnemy {
public:
    CEnemy_00305(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00306 : public CFieldEnemy {
public:
    CEnemy_00306(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00310 : public CFieldEnemy {
public:
    CEnemy_00310(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00311 : public CFieldEnemy {
public:
    CEnemy_00311(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00312 : public CFieldEnemy {
public:
    CEnemy_00312(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00313 : public CFieldEnemy {
public:
    CEnemy_00313(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00314 : public CFieldEnemy {
public:
    CEnemy_00314(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its override keeps a flag in aiScratch so that a self skill on an even turn is followed by 20179
// on the next even turn.
class CEnemy_00315 : public CFieldEnemy {
public:
    CEnemy_00315(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00316 : public CFieldEnemy {
public:
    CEnemy_00316(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
