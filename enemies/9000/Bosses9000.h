// Story bosses 9001..9042 of the events of floors 1..4.
#pragma once

#include "enemies/CBossEnemy.h"

class CEnemy_09001 : public CBossEnemy {
public:
    CEnemy_09001(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09002 : public CBossEnemy {
public:
    CEnemy_09002(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09003 : public CBossEnemy {
public:
    CEnemy_09003(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09004 : public CBossEnemy {
public:
    CEnemy_09004(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09030 : public CBossEnemy {
public:
    CEnemy_09030(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;

protected:
    // 9037 is this boss at another strength.
    CEnemy_09030(CBattleManager* battle, int slot, int tier, int number, const FieldEnemyRow& row);
};

class CEnemy_09031 : public CBossEnemy {
public:
    CEnemy_09031(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09032 : public CBossEnemy {
public:
    CEnemy_09032(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09037 : public CEnemy_09030 {
public:
    CEnemy_09037(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09040 : public CBossEnemy {
public:
    CEnemy_09040(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09041 : public CBossEnemy {
public:
    CEnemy_09041(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09042 : public CBossEnemy {
public:
    CEnemy_09042(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
