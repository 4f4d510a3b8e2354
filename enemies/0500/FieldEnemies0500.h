// Field enemies 510..541, the opponents of the deepest floors (picture prefixes 50, 49, 48, 48+
// and 47).
#pragma once

#include "enemies/CFieldEnemy.h"

// Every class declared here derives from CFieldEnemy, takes the battle manager, a slot and a tier,
// and overrides ChooseAction. The numbers run with gaps: 510 to 515, 520 to 523, 530 to 532, and
// 535 to 541.
class CEnemy_00510 : public CFieldEnemy {
public:
    // In the shown definitions, the three arguments go straight to the CFieldEnemy base, together
    // with the enemy number and its file-local rows and traits.
    CEnemy_00510(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00511 : public CFieldEnemy {
public:
    CEnemy_00511(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00512 : public CFieldEnemy {
public:
    CEnemy_00512(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00513 : public CFieldEnemy {
public:
    CEnemy_00513(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00514 : public CFieldEnemy {
public:
    CEnemy_00514(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00515 : public CFieldEnemy {
public:
    CEnemy_00515(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00520 : public CFieldEnemy {
public:
    CEnemy_00520(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00521 : public CFieldEnemy {
public:
    CEnemy_00521(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00522 : public CFieldEnemy {
public:
    CEnemy_00522(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00523 : public CFieldEnemy {
public:
    CEnemy_00523(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00530 : public CFieldEnemy {
public:
    CEnemy_00530(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00531 : public CFieldEnemy {
public:
    CEnemy_00531(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00532 : public CFieldEnemy {
public:
    CEnemy_00532(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00535 : public CFieldEnemy {
public:
    CEnemy_00535(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00536 : public CFieldEnemy {
public:
    CEnemy_00536(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00537 : public CFieldEnemy {
public:
    CEnemy_00537(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its constructor hands CFieldEnemy the number 538 with its own row and traits. Its script reads
// the turn count only to single out turn 1.
class CEnemy_00538 : public CFieldEnemy {
public:
    CEnemy_00538(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its script draws twice per turn. It uses 10071 on itself once the second draw falls below 33
// times the turn number, and 20079 otherwise.
class CEnemy_00539 : public CFieldEnemy {
public:
    CEnemy_00539(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its script reads only the draw and never the turn count, though it still advances it.
class CEnemy_00540 : public CFieldEnemy {
public:
    CEnemy_00540(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Like 540, it advances the turn count without reading it. Two of its three actions pass 1 as the
// second argument.
class CEnemy_00541 : public CFieldEnemy {
public:
    CEnemy_00541(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
