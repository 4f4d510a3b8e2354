// Sub-spells 1300..1331, the first block of class sub-spells, and the pieces every sub-spell
// shares: the record rule, the veil and the two recurring particle rules.
#pragma once
#include "battle/CSpell.h"

class CSpell_01300 : public CSpell {
public:
    CSpell_01300(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_01301 : public CSpell {
public:
    CSpell_01301(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01310 : public CSpell {
public:
    CSpell_01310(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_01311 : public CSpell {
public:
    CSpell_01311(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01320 : public CSpell {
public:
    CSpell_01320(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01321 : public CSpell {
public:
    CSpell_01321(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01330 : public CSpell {
public:
    CSpell_01330(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01331 : public CSpell {
public:
    CSpell_01331(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// The record of a sub-spell of this block by its id: binds the skill, names it from the
// catalogue, fills its row (the actor's surcharge on top of the base cost) and raises the power
// by level. The caller applies the actor's abilities and its own last touches.
void FillSubSpellRecord(CSpell& spell, int id, int level, CBattleManager* battle);

// The veil every sub-spell draws first.
constexpr int kSubSpellVeil = 160;

// Impact burst: records 500..999, words 3 speed, 4 heading (tenths of a degree), 5 turn,
// 6 scale (thousandths), 7 blend amount. Never freed.
extern const ParticleGroup kImpactBurstGroup;
void SpawnImpactBurst(CSpell& spell, int count);
// The variant with a wider, lower spawn square whose sparks fade in instead of out.
void SpawnRisingImpactBurst(CSpell& spell, int count);
void UpdateImpactBurst(CSpell& spell, int imageSlot, int alphaStep = -5);

// Streak: words 1, 2 the place in whole pixels, 3 x-scale and 5 y-scale (thousandths), 4 growth
// of the x-scale, 6 shrink of the y-scale, 7 angle (degrees), 8 blend amount; freed once the
// y-scale or the amount falls below 0.
struct StreakRolls {
    ParticleRoll xScale;
    ParticleRoll growth;
    ParticleRoll yScale;
    ParticleRoll shrink;
    ParticleRoll angle;
    ParticleRoll alpha;
};
void SpawnStreaks(CSpell& spell, const ParticleGroup& group, const StreakRolls& rolls, int count, int x, int y);
void UpdateStreaks(CSpell& spell, const ParticleGroup& group, int imageSlot);

// 1320's band width, one frame on: more than doubled, in 64 bits, held at a width that already
// covers the screen.
int32_t WidenBand(int32_t xScale);
