// Four skill classes whose pieces live with the battle code: the impact hooks of 520, 521 and
// 10000 (the passives that ride on them) and the constructor of 547. Their other members are
// written with their own blocks, whose headers include this one instead of declaring them.
#pragma once
#include "battle/CSpell.h"

class CSpell_00520 : public CSpell {
public:
    CSpell_00520(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00521 : public CSpell {
public:
    CSpell_00521(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00547 : public CSpell {
public:
    CSpell_00547(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_10000 : public CSpell {
public:
    CSpell_10000(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};
