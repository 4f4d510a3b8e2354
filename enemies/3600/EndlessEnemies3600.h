// Corridor enemies 3601..3610, the seventh block of the endless corridor.
#pragma once

#include "enemies/CEndlessEnemy.h"

// Each class declared here adds to CEndlessEnemy only a constructor taking battle, slot and tier
// and an override of ChooseAction.
class CEnemy_03601 : public CEndlessEnemy {
public:
    CEnemy_03601(CBattleManager* battle, int slot, int tier);
    // The override keyword makes the build fail if CEndlessEnemy has no virtual ChooseAction with
    // this signature.
    void ChooseAction() override;
};

class CEnemy_03602 : public CEndlessEnemy {
public:
    CEnemy_03602(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03603 : public CEndlessEnemy {
public:
    CEnemy_03603(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03604 : public CEndlessEnemy {
public:
    CEnemy_03604(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03605 : public CEndlessEnemy {
public:
    CEnemy_03605(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03606 : public CEndlessEnemy {
public:
    CEnemy_03606(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03607 : public CEndlessEnemy {
public:
    CEnemy_03607(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03608 : public CEndlessEnemy {
public:
    CEnemy_03608(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its ChooseAction uses 20045 through UseOnSelf on odd turns. On even turns it returns early if
// FollowUpIfPrepared(20179, 0) succeeds; otherwise it rolls a two-row table ending at 66 and calls
// Prepare(10060) when UseByChance returns false.
class CEnemy_03609 : public CEndlessEnemy {
public:
    CEnemy_03609(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03610 : public CEndlessEnemy {
public:
    CEnemy_03610(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
