// Corridor enemies 3001..3012, the first block of the endless corridor.
#pragma once

#include "enemies/CEndlessEnemy.h"

// Each class here pairs a constructor with a ChooseAction override. The matching source file
// supplies the stat row, the traits and, for most classes, an action table. It keeps them in an
// unnamed namespace, so the shared names kRow, kTraits and kActions do not clash across files.
class CEnemy_03001 : public CEndlessEnemy {
public:
    // Forwards battle, slot and tier unchanged to CEndlessEnemy, together with the fixed number
    // 3001 and the row and traits from its source file.
    CEnemy_03001(CBattleManager* battle, int slot, int tier);
    // Every definition in this block calls OpenTurn before it uses a skill, even where it ignores
    // both the turn and the roll.
    void ChooseAction() override;
};

class CEnemy_03002 : public CEndlessEnemy {
public:
    CEnemy_03002(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03003 : public CEndlessEnemy {
public:
    CEnemy_03003(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03004 : public CEndlessEnemy {
public:
    CEnemy_03004(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03005 : public CEndlessEnemy {
public:
    CEnemy_03005(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03006 : public CEndlessEnemy {
public:
    CEnemy_03006(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03007 : public CEndlessEnemy {
public:
    CEnemy_03007(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03008 : public CEndlessEnemy {
public:
    CEnemy_03008(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03009 : public CEndlessEnemy {
public:
    CEnemy_03009(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03010 : public CEndlessEnemy {
public:
    CEnemy_03010(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03011 : public CEndlessEnemy {
public:
    CEnemy_03011(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_03012 : public CEndlessEnemy {
public:
    CEnemy_03012(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
