// Story bosses 9200..9202 of the events of floor 20.
#pragma once

#include "enemies/CBossEnemy.h"

// Each of the three classes here overrides only ChooseAction. Their constructors pass a fixed
// number, rows and traits to CBossEnemy.
class CEnemy_09200 : public CBossEnemy {
public:
    CEnemy_09200(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09201 : public CBossEnemy {
public:
    CEnemy_09201(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09202 : public CBossEnemy {
public:
    CEnemy_09202(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
