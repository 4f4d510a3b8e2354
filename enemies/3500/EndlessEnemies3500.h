// Corridor enemies 3501..3510, the sixth block of the endless corridor.
#pragma once

#include "enemies/CEndlessEnemy.h"

// Each class declared here adds to CEndlessEnemy only a constructor taking battle, slot and tier
// and an override of ChooseAction.
class CEnemy_03501 : public CEndlessEnemy {
public:
    CEnemy_03501(CBattleManager* battle, int slot, int tier);
    // The override keyword makes the build fail if CEndlessEnemy has no virtual ChooseAction with
    // this signature.
    void ChooseAction() override;
};

class CEnemy_03502 : public CEndlessEnemy {
public:
    CEnemy_03502(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03503 : public CEndlessEnemy {
public:
    CEnemy_03503(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03504 : public CEndlessEnemy {
public:
    CEnemy_03504(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its constructor forwards battle, slot and tier to CEndlessEnemy together with the number 3505
// and its file's kRow and kTraits.
class CEnemy_03505 : public CEndlessEnemy {
public:
    CEnemy_03505(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03506 : public CEndlessEnemy {
public:
    CEnemy_03506(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// The 3507 routine calls OpenTurn and then uses 20115 through UseOnPick on every turn, ignoring
// the roll.
class CEnemy_03507 : public CEndlessEnemy {
public:
    CEnemy_03507(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03508 : public CEndlessEnemy {
public:
    CEnemy_03508(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03509 : public CEndlessEnemy {
public:
    CEnemy_03509(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03510 : public CEndlessEnemy {
public:
    CEnemy_03510(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
