// Field enemies 101..195, the opponents of the first seven areas.
#pragma once

#include "enemies/CFieldEnemy.h"

// Each class here derives from CFieldEnemy and declares only a constructor and ChooseAction; the
// constructor takes the battle manager, a slot and a tier, and ChooseAction is marked override, so
// its signature must match a virtual in CFieldEnemy or the build fails.
class CEnemy_00101 : public CFieldEnemy {
public:
    CEnemy_00101(CBattleManager* battle, int slot, int tier);
    // In the definitions of 190 to 195, ChooseAction first calls AdvanceTurn, then DrawChance, and
    // finally exactly one UseOnPick or UseOnSelf call, so each turn advances the counter and
    // consumes one draw whichever branch is taken.
    void ChooseAction() override;
};

class CEnemy_00102 : public CFieldEnemy {
public:
    CEnemy_00102(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00103 : public CFieldEnemy {
public:
    CEnemy_00103(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00104 : public CFieldEnemy {
public:
    CEnemy_00104(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00105 : public CFieldEnemy {
public:
    CEnemy_00105(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00106 : public CFieldEnemy {
public:
    CEnemy_00106(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00107 : public CFieldEnemy {
public:
    CEnemy_00107(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00108 : public CFieldEnemy {
public:
    CEnemy_00108(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00109 : public CFieldEnemy {
public:
    CEnemy_00109(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00110 : public CFieldEnemy {
public:
    CEnemy_00110(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00111 : public CFieldEnemy {
public:
    CEnemy_00111(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00112 : public CFieldEnemy {
public:
    CEnemy_00112(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00113 : public CFieldEnemy {
public:
    CEnemy_00113(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00114 : public CFieldEnemy {
public:
    CEnemy_00114(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00115 : public CFieldEnemy {
public:
    CEnemy_00115(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// The declared numbers come in runs, 101 to 115, 140 to 145, 150 to 153 and so on, so a number
// inside 101..195 does not always have a class.
class CEnemy_00140 : public CFieldEnemy {
public:
    CEnemy_00140(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00141 : public CFieldEnemy {
public:
    CEnemy_00141(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00142 : public CFieldEnemy {
public:
    CEnemy_00142(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00143 : public CFieldEnemy {
public:
    CEnemy_00143(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00144 : public CFieldEnemy {
public:
    CEnemy_00144(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00145 : public CFieldEnemy {
public:
    CEnemy_00145(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00150 : public CFieldEnemy {
public:
    CEnemy_00150(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00151 : public CFieldEnemy {
public:
    CEnemy_00151(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00152 : public CFieldEnemy {
public:
    CEnemy_00152(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00153 : public CFieldEnemy {
public:
    CEnemy_00153(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00160 : public CFieldEnemy {
public:
    CEnemy_00160(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00161 : public CFieldEnemy {
public:
    CEnemy_00161(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00162 : public CFieldEnemy {
public:
    CEnemy_00162(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00163 : public CFieldEnemy {
public:
    CEnemy_00163(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00164 : public CFieldEnemy {
public:
    CEnemy_00164(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00170 : public CFieldEnemy {
public:
    CEnemy_00170(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00171 : public CFieldEnemy {
public:
    CEnemy_00171(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00172 : public CFieldEnemy {
public:
    CEnemy_00172(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00173 : public CFieldEnemy {
public:
    CEnemy_00173(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00174 : public CFieldEnemy {
public:
    CEnemy_00174(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00175 : public CFieldEnemy {
public:
    CEnemy_00175(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00176 : public CFieldEnemy {
public:
    CEnemy_00176(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00180 : public CFieldEnemy {
public:
    CEnemy_00180(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00181 : public CFieldEnemy {
public:
    CEnemy_00181(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00182 : public CFieldEnemy {
public:
    CEnemy_00182(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00183 : public CFieldEnemy {
public:
    CEnemy_00183(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00184 : public CFieldEnemy {
public:
    CEnemy_00184(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

class CEnemy_00185 : public CFieldEnemy {
public:
    CEnemy_00185(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Defined in CEnemy_00190.cpp with one stat row; ChooseAction uses 20077 on odd turns and
// otherwise picks 20016 or 20033 from a chance draw.
class CEnemy_00190 : public CFieldEnemy {
public:
    // The constructor body is empty: all setup happens in CFieldEnemy, which receives battle,
    // slot, tier, the number 190 and the file's kRows and kTraits.
    CEnemy_00190(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// One low-tier row plus a tier-10 row; ChooseAction ignores the turn number and splits its chance
// draw over four skills.
class CEnemy_00191 : public CFieldEnemy {
public:
    CEnemy_00191(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Two stat rows; each turn ChooseAction draws a chance and passes 20028 or 20036 to UseOnPick with
// arguments 0 and 10.
class CEnemy_00192 : public CFieldEnemy {
public:
    // Passes tier straight through; 192's table has rows with tier columns 1 and 10.
    CEnemy_00192(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// One stat row; ChooseAction chooses 20009 for chances up to 59, otherwise 20017.
class CEnemy_00193 : public CFieldEnemy {
public:
    CEnemy_00193(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// Its only row has tier column 10; ChooseAction draws a chance it never reads and always uses
// 20000.
class CEnemy_00194 : public CFieldEnemy {
public:
    // The constructor passes 194 and that file's tables, whose picture prefix starts with img2
    // like 195's, unlike the img1 prefix of 190 to 193.
    CEnemy_00194(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};

// One stat row; odd turns use 20045 on itself, even turns pick 20048 or 20017 by chance.
class CEnemy_00195 : public CFieldEnemy {
public:
    // Its traits give a shadow scale of 40 and the race numbers 3 and 9, and its drop list has
    // three entries rather than four.
    CEnemy_00195(CBattleManager* battle, int slot, int tier);
    void ChooseAction() override;
};
