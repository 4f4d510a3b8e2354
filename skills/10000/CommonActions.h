// Every unit's common actions: the attacks, the counter-attacks and follow-ups, wait,
// concentrate, escape and the enemies' flight. 10000 is declared with the battle code.
#pragma once
#include "battle/KeptSkills.h"

class CSpell_10001 : public CSpell {
public:
    CSpell_10001(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_10010 : public CSpell {
public:
    CSpell_10010(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_10011 : public CSpell {
public:
    CSpell_10011(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_10012 : public CSpell {
public:
    CSpell_10012(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_10013 : public CSpell {
public:
    CSpell_10013(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_10020 : public CSpell {
public:
    CSpell_10020(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_10021 : public CSpell {
public:
    CSpell_10021(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_10050 : public CSpell {
public:
    CSpell_10050(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_10060 : public CSpell {
public:
    CSpell_10060(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_10070 : public CSpell {
public:
    CSpell_10070(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_10071 : public CSpell {
public:
    CSpell_10071(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

// The display name of a common action ("" for any other id).
const char* CommonActionName(int id);

// The record of an attack action by its id: binds the skill to the battle, names it, fills the
// values of its row and raises the power by level where the row says so. Leaves the ability
// adjustments to the caller.
void FillAttackRecord(CSpell& spell, int id, int level, CBattleManager* battle);

// The pictures of the strike (CSpell::AnimateStrike): glow core, ring and spark.
extern const char* const kPhysicalStrike[3];
extern const char* const kMagicStrike[3];

// Whether the action now playing was queued by the aftermath as a repeat of the one before.
bool IsRepeatedAction(const CBattleManager& battle);
