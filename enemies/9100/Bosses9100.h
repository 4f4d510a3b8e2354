// Story bosses 9100..9182 of the events of floors 10..18, with the companions of 9180.
#pragma once

#include "enemies/9000/Bosses9000.h"

// Pairs with 9101 in slot 14. While the partner stands, it draws from a partner table. Alone, it
// uses 676 on itself every third turn and 675 otherwise.
class CEnemy_09100 : public CBossEnemy {
public:
    // Each constructor here takes the battle, the unit's slot and a tier, and passes its fixed
    // number, rows and traits on to its base.
    CEnemy_09100(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Partner of 9100, which it watches in slot 12. Alone, it steps through turn-count actions before
// its own chance table.
class CEnemy_09101 : public CBossEnemy {
public:
    CEnemy_09101(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09120 : public CBossEnemy {
public:
    CEnemy_09120(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09121 : public CBossEnemy {
public:
    CEnemy_09121(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09122 : public CBossEnemy {
public:
    CEnemy_09122(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Derives from CEnemy_09094 rather than CBossEnemy so it can reuse that class's OpeningSteps and
// its constructor that takes a row count.
class CEnemy_09123 : public CEnemy_09094 {
public:
    CEnemy_09123(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09124 : public CBossEnemy {
public:
    CEnemy_09124(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09130 : public CBossEnemy {
public:
    CEnemy_09130(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09140 : public CBossEnemy {
public:
    CEnemy_09140(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09141 : public CBossEnemy {
public:
    CEnemy_09141(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09150 : public CBossEnemy {
public:
    CEnemy_09150(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09151 : public CBossEnemy {
public:
    CEnemy_09151(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09160 : public CBossEnemy {
public:
    CEnemy_09160(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Uses 20142 to fill slots 15 and 16 only when both are empty. Its companions 9181 and 9182 carry
// no drops.
class CEnemy_09180 : public CBossEnemy {
public:
    CEnemy_09180(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_09181 : public CBossEnemy {
public:
    CEnemy_09181(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Scans every enemy slot through the battle manager, first to guard the enemy side and then to
// mend it, before falling back on its table.
class CEnemy_09182 : public CBossEnemy {
public:
    CEnemy_09182(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
