// Rematch bosses 9301..9314 and optional bosses 9341..9362.
#pragma once

#include "enemies/CBossEnemy.h"

class CEnemy_09301 : public CBossEnemy {
public:
    CEnemy_09301(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09302 : public CBossEnemy {
public:
    CEnemy_09302(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09303 : public CBossEnemy {
public:
    CEnemy_09303(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09304 : public CBossEnemy {
public:
    CEnemy_09304(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09305 : public CBossEnemy {
public:
    CEnemy_09305(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09306 : public CBossEnemy {
public:
    CEnemy_09306(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09307 : public CBossEnemy {
public:
    CEnemy_09307(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09308 : public CBossEnemy {
public:
    CEnemy_09308(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09309 : public CBossEnemy {
public:
    CEnemy_09309(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09310 : public CBossEnemy {
public:
    CEnemy_09310(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09311 : public CBossEnemy {
public:
    CEnemy_09311(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09312 : public CBossEnemy {
public:
    CEnemy_09312(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09313 : public CBossEnemy {
public:
    CEnemy_09313(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09314 : public CBossEnemy {
public:
    CEnemy_09314(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
