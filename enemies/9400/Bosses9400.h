// Deep-floor and late bosses 9400..9413 and the multi-head classes 9420..9435.
#pragma once

#include "enemies/CBossEnemy.h"

// The boss of floor 47 and the dragon's heads and whole body fight by one script: a breath
// once below 80 %, then strikes and breaths, the breath coming more often below 60 %.
class CBreathBoss : public CBossEnemy {
public:
    void ChooseAction() override;

protected:
    using CBossEnemy::CBossEnemy;
};

class CEnemy_09400 : public CBossEnemy {
public:
    CEnemy_09400(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09401 : public CBossEnemy {
public:
    CEnemy_09401(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09402 : public CBossEnemy {
public:
    CEnemy_09402(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09403 : public CBreathBoss {
public:
    CEnemy_09403(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09410 : public CBossEnemy {
public:
    CEnemy_09410(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09411 : public CBossEnemy {
public:
    CEnemy_09411(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09412 : public CBossEnemy {
public:
    CEnemy_09412(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09413 : public CBossEnemy {
public:
    CEnemy_09413(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// The parts of the dragon: two sets of its five heads and the whole dragon. The factory builds
// none of them.

class CEnemy_09420 : public CBreathBoss {
public:
    CEnemy_09420(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09421 : public CBreathBoss {
public:
    CEnemy_09421(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09422 : public CBreathBoss {
public:
    CEnemy_09422(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09423 : public CBreathBoss {
public:
    CEnemy_09423(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09424 : public CBreathBoss {
public:
    CEnemy_09424(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09430 : public CBreathBoss {
public:
    CEnemy_09430(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09431 : public CBreathBoss {
public:
    CEnemy_09431(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09432 : public CBreathBoss {
public:
    CEnemy_09432(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09433 : public CBreathBoss {
public:
    CEnemy_09433(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09434 : public CBreathBoss {
public:
    CEnemy_09434(CBattleManager* battle, int slot, int tier);
};

class CEnemy_09435 : public CBreathBoss {
public:
    CEnemy_09435(CBattleManager* battle, int slot, int tier);
};
