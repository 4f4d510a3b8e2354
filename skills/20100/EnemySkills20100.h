// Enemy skills 20100..20125 and 20136 of the second factory (no 20114, 20115, 20120 or 20123
// here), and the three large shapes that later blocks share.
#pragma once
#include "skills/20000/EnemySkills20000.h"

// ---- the large shapes

// Shape 20111: slashes cross the screen while rings spread from its centre under a flicker.
int AnimateSlashes(CSpell& spell, int frame);
// Shape 20121: glows gather on the target, dark needles fly in from a wide circle, blooms open
// and a pillar of light falls at the impact.
int AnimatePillarAndNeedles(CSpell& spell, int frame);
// Shape 20122: a glow rises up the middle scattering sparks; then meteors rain from the top,
// each leaving a beam, a trail and a spray of sparks.
int AnimateMeteorRain(CSpell& spell, int frame);

// ---- bodies shared within the block

// 20112 and 20113: a light swells at the middle while rays fan out and a swirl spirals outward.
int AnimateSwellingSwirl(CSpell& spell, int frame);
// 20118 and 20119: tinted turning discs, a crest, a dawn below the screen, beams and motes.
int AnimateDawnCrest(CSpell& spell, int frame);
// 20107 and 20116: discs under the target's row, pillars curving up with trail sparks, rising
// streams and motes.
int AnimateDiscsAndPillars(CSpell& spell, int frame);

// Shards that flare and thin out where they stand, freed once flat or faded. Words: 1, 2 whole
// pixels, 3 x scale, 4 its growth, 5 y scale, 6 its change (thousandths), 7 angle, 8 alpha, 9 its fall.
void StepShards(CSpell& spell, const ParticleGroup& pool, int image);
// The swelling light at (400, 280): an added wave as large as the frame number and a blended
// glow that fades out after frame 30.
void StepWaveAndGlow(CSpell& spell, int frame, int waveImage, int glowImage);
// Rays fanning out from (400, 280), one born a frame up to `lastFrame`, each with one of the
// image slots firstImage and firstImage + 1. Words: 3 scale, 4 growth (thousandths), 5 angle,
// 6 image, 7 strength.
void StepRays(CSpell& spell, int frame, int lastFrame, int firstImage);
// Sparks that turn as they slow and grow, drawn twice. Words: 1, 2 position (hundredths),
// 3 heading, 4 speed, 5 size, 6 growth (thousandths), 7 turn, 8 alpha, 9 spin.
void StepDriftingSparks(CSpell& spell, const ParticleGroup& pool, int image, int fade, bool freeWhenFaded);

// ---- the classes

class CSpell_20100 : public CSpell {
public:
    CSpell_20100(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20101 : public CSpell {
public:
    CSpell_20101(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20102 : public CSpell {
public:
    CSpell_20102(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20103 : public CSpell {
public:
    CSpell_20103(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20104 : public CSpell {
public:
    CSpell_20104(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20105 : public CSpell {
public:
    CSpell_20105(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20106 : public CSpell {
public:
    CSpell_20106(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20107 : public CSpell {
public:
    CSpell_20107(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20108 : public CSpell {
public:
    CSpell_20108(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20109 : public CSpell {
public:
    CSpell_20109(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20110 : public CSpell {
public:
    CSpell_20110(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20111 : public CSpell {
public:
    CSpell_20111(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20112 : public CSpell {
public:
    CSpell_20112(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20113 : public CSpell {
public:
    CSpell_20113(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20116 : public CSpell {
public:
    CSpell_20116(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20117 : public CSpell {
public:
    CSpell_20117(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20118 : public CSpell {
public:
    CSpell_20118(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20119 : public CSpell {
public:
    CSpell_20119(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20121 : public CSpell {
public:
    CSpell_20121(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20122 : public CSpell {
public:
    CSpell_20122(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20124 : public CSpell {
public:
    CSpell_20124(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20125 : public CSpell {
public:
    CSpell_20125(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20136 : public CSpell {
public:
    CSpell_20136(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};
