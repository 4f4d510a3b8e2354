// Sub-spells 1420..1498: those of subclasses 112 and 114..122, and 1489, which no subclass lists.
// They share the record rule, the veil and the bodies of the first block.
#pragma once
#include "skills/1300/SubSpells1300.h"

// One of five classes here, with 01421, 01440, 01489 and 01490, that declare their own OnImpact;
// every other class in this header overrides only Animate and so keeps CSpell's impact step.
class CSpell_01420 : public CSpell {
public:
    CSpell_01420(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_01421 : public CSpell {
public:
    CSpell_01421(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_01440 : public CSpell {
public:
    CSpell_01440(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

// From here to 01488 no class declares OnImpact, so a change to CSpell's impact step reaches all
// of them.
class CSpell_01441 : public CSpell {
public:
    CSpell_01441(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01442 : public CSpell {
public:
    CSpell_01442(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01450 : public CSpell {
public:
    CSpell_01450(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01451 : public CSpell {
public:
    CSpell_01451(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01452 : public CSpell {
public:
    CSpell_01452(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01470 : public CSpell {
public:
    CSpell_01470(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01471 : public CSpell {
public:
    CSpell_01471(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01472 : public CSpell {
public:
    CSpell_01472(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01473 : public CSpell {
public:
    CSpell_01473(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01480 : public CSpell {
public:
    CSpell_01480(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01481 : public CSpell {
public:
    CSpell_01481(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01485 : public CSpell {
public:
    CSpell_01485(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01486 : public CSpell {
public:
    CSpell_01486(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01487 : public CSpell {
public:
    CSpell_01487(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01488 : public CSpell {
public:
    CSpell_01488(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// Like 01420 it declares OnImpact, so that method needs a definition as well as the constructor
// and Animate, or the class cannot link.
class CSpell_01489 : public CSpell {
public:
    CSpell_01489(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_01490 : public CSpell {
public:
    CSpell_01490(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

// 01495 to 01498 again declare no OnImpact.
class CSpell_01495 : public CSpell {
public:
    CSpell_01495(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01496 : public CSpell {
public:
    CSpell_01496(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// In frames 0 to 49 its Animate spawns one ring a frame into records 0 to 499 and up to five rays
// into 500 to 1499; rings stay at screen point 400, 280 and raise their amount by 10 a frame until
// it reaches 80, then lower it by 10 a frame.
class CSpell_01497 : public CSpell {
public:
    // Fills the record, then applies the actor abilities, then the sub-spell entries, so the
    // entries come last.
    CSpell_01497(int id, int level, CBattleManager* battle);
    // Ray speed in hundredths a frame is (25n + 500) * 100 / (33 to 99): at frame 0 that is 505 to
    // 1515, about 5 to 15 pixels, and at frame 49 it is 1742 to 5227. A ring born at frame n grows
    // n/2 + 5 hundredths of scale a frame.
    int Animate(int frame) override;
};

class CSpell_01498 : public CSpell {
public:
    CSpell_01498(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// 1442, 1452: two groups of sparks rising from the caster.
int AnimateTwinSparks(CSpell& spell, int frame);
