// The extra party spells 800..802, outside the roster characters' blocks of five.
#pragma once
#include "skills/0500/PartySpells0500.h"

// Its OnImpact rewrites the pending HP of each reached slot and can wipe debuffs.
class CSpell_00800 : public CSpell {
public:
    CSpell_00800(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00801 : public CSpell {
public:
    CSpell_00801(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

// It has no OnImpact override, so impact is left to CSpell.
class CSpell_00802 : public CSpell {
public:
    CSpell_00802(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};
