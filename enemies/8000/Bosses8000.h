// Area bosses 8001..8170, each behind a roaming marker of one floor.
#pragma once

#include "enemies/CBossEnemy.h"

// Twelve boss classes of one shape follow: each constructor takes battle, slot and tier, and each
// class overrides CBossEnemy's ChooseAction.
class CEnemy_08001 : public CBossEnemy {
public:
    CEnemy_08001(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_08002 : public CBossEnemy {
public:
    CEnemy_08002(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_08040 : public CBossEnemy {
public:
    CEnemy_08040(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_08060 : public CBossEnemy {
public:
    CEnemy_08060(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_08061 : public CBossEnemy {
public:
    CEnemy_08061(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_08070 : public CBossEnemy {
public:
    CEnemy_08070(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_08090 : public CBossEnemy {
public:
    CEnemy_08090(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// 8100 and 8101 share picture prefix img1/Enemy/10_, and both use 10060 on themselves on odd
// turns; on even turns 8100 uses 20132 and 8101 uses 20133.
class CEnemy_08100 : public CBossEnemy {
public:
    // Among these twelve, only 8100 has two stat rows, and only its constructor also sets ailment
    // resistances by tier.
    CEnemy_08100(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_08101 : public CBossEnemy {
public:
    CEnemy_08101(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_08150 : public CBossEnemy {
public:
    CEnemy_08150(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// 8160 and 8170 share picture prefix img1/Enemy/16_; 8160 also gates two skills on HP, each with a
// draw of its own.
class CEnemy_08160 : public CBossEnemy {
public:
    CEnemy_08160(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_08170 : public CBossEnemy {
public:
    CEnemy_08170(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
