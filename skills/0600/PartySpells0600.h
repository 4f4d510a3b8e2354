// Party spells of roster characters 21 to 40 (600..698), with the bodies and hooks several
// classes of the block share. The family's record rules and layers come with the 0500 header.
#pragma once
#include "skills/0500/PartySpells0500.h"

class CSpell_00600 : public CSpell {
public:
    CSpell_00600(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00601 : public CSpell {
public:
    CSpell_00601(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00602 : public CSpell {
public:
    CSpell_00602(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00605 : public CSpell {
public:
    CSpell_00605(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00606 : public CSpell {
public:
    CSpell_00606(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00607 : public CSpell {
public:
    CSpell_00607(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00610 : public CSpell {
public:
    CSpell_00610(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00611 : public CSpell {
public:
    CSpell_00611(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00612 : public CSpell {
public:
    CSpell_00612(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00613 : public CSpell {
public:
    CSpell_00613(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00615 : public CSpell {
public:
    CSpell_00615(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00616 : public CSpell {
public:
    CSpell_00616(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00617 : public CSpell {
public:
    CSpell_00617(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00620 : public CSpell {
public:
    CSpell_00620(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// ---- bodies and hooks shared within the block

// 600, 601 and 602 (and the pillar of 687): a beam narrows over the target under a growing glow,
// rings pulse on the ground, sparks circle the target shedding trails, motes rise and a white
// flash comes at frame 70. Each look differs in its pictures, a few rates and one extra layer.
struct BeamRingsLook {
    const char* pictures[9];
    const char* sound;
    bool beamFades;      // from frame 80 the beam fades out
    int orbitGrowth;     // the sparks' radius step
    int turnPer2Frames;  // the sparks' turn: Min(turnPer2Frames x frame / 2 + 4, turnCap)
    int turnCap;
    bool calmTrails;     // the trails' speed and size do not grow with the frame
    bool rays;           // rays stand round the target (601)
    bool pillars;        // pillars rise round the target (602)
    bool lateShake;      // the shake starts at frame 30
};
int AnimateBeamAndRings(CSpell& spell, int frame, const BeamRingsLook& look);

// With ability 178 of the caster, every unit taking damage takes as many percent more as the
// lowerings of its attack, defence, magic, mind and agility add up to, up to 100.
void AddDamageForLowerings(CSpell& spell);

// The dust of 605 and 606 thrown up over the middle of the field, ever wider (spark words as
// UpdateScaleSparks); `yBase` is its row in pixels.
void SpawnFieldDust(CSpell& spell, const ParticleGroup& group, int frame, int yBase);

// The fragments of 615 and 616 flung out of the point (400, 280): words 3 radius, 4 direction
// (degrees), 5 scale (thousandths), 6 the radius step, which keeps 100 / stepDen of itself a frame.
void SpawnFragment(CSpell& spell, const ParticleGroup& group, const ParticleRoll& scale, const ParticleRoll& step);
void UpdateFragments(CSpell& spell, const ParticleGroup& group, int slot, int stepDen);
