// A party member in battle, rebuilt from its character record for every battle.
#pragma once
#include "party/CUnit.h"

class CRosterRecord;

class CFriend : public CUnit {
public:
    CFriend(const CRosterRecord* record, CBattleManager* battle, int slot);
    // Party members act through the command menu, never through a script.
    void ChooseAction() override;
};
