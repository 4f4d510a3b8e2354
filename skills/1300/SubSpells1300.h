// Sub-spells 1300..1392, the first block of class sub-spells, and the pieces every sub-spell
// shares: the record rule, the veil, the recurring particle rules and the shared bodies.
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

class CSpell_01340 : public CSpell {
public:
    CSpell_01340(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01341 : public CSpell {
public:
    CSpell_01341(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01350 : public CSpell {
public:
    CSpell_01350(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01351 : public CSpell {
public:
    CSpell_01351(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01360 : public CSpell {
public:
    CSpell_01360(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01361 : public CSpell {
public:
    CSpell_01361(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01362 : public CSpell {
public:
    CSpell_01362(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01370 : public CSpell {
public:
    CSpell_01370(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01371 : public CSpell {
public:
    CSpell_01371(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01372 : public CSpell {
public:
    CSpell_01372(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01373 : public CSpell {
public:
    CSpell_01373(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01380 : public CSpell {
public:
    CSpell_01380(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_01381 : public CSpell {
public:
    CSpell_01381(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_01390 : public CSpell {
public:
    CSpell_01390(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_01391 : public CSpell {
public:
    CSpell_01391(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_01392 : public CSpell {
public:
    CSpell_01392(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

// The record of a sub-spell by its id: binds the skill, names it from the catalogue, fills its
// row (the actor's surcharge on top of the base cost) and raises the power by level. The caller
// applies the actor's abilities, then ApplySubSpellEntries and its own last touches.
void FillSubSpellRecord(CSpell& spell, int id, int level, CBattleManager* battle);
// The effect entries the sub-spell hands out, laid over what the actor's abilities left.
void ApplySubSpellEntries(CSpell& spell);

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

// ---- bodies shared by several sub-spells

// 1320, also the enemies' 20039: a cut point runs along the foes' row throwing streaks, a glow
// and shards while bands widen across the screen.
int AnimateSweepingCut(CSpell& spell, int frame);
// 1301, also the enemies' 20037 and 20038: a glow swells on the caster, then a core and a
// widening ring, with a flash. With `halo` a third, slowly growing sprite (image 1) comes
// first and the core is drawn at full size.
struct StanceGlowLook {
    int impact;
    const char* images[4];  // nullptr where none is loaded
    const char* sound;
    bool halo;
};
int AnimateStanceGlow(CSpell& spell, int frame, const StanceGlowLook& look);
// 1330, also the enemies' 20049 with pictures of its own: a sprite crosses the foes' row
// trailing sparks.
int AnimateGaleAcrossRow(CSpell& spell, int frame, const char* const (&images)[3], const char* sound,
                         const ParticleRoll& sparkScale = Rand(50, 400));

// Only the veil and a sound: the pictures are loaded with the sound and let go unseen.
struct VeilBody {
    int total;
    int impact;
    int loadFrame;
    const char* images[2];  // nullptr for none
    const char* sound;
};
int AnimateVeilAndSound(CSpell& spell, int frame, const VeilBody& body);

// Rising sparks: words 1, 2 the place (thousandths of a pixel), 3 heading (tenths of a degree),
// 4 speed, 5 scale (thousandths), 6 angle, 7 the angle held after the first frame (tenths),
// 8 amount. Never freed.
void SpawnRisingSpark(CSpell& spell, const ParticleGroup& group, int scaleBase, int scaleRange);
void UpdateRisingSparks(CSpell& spell, const ParticleGroup& group, int imageSlot);

// 1340, 1341: a glow on the target drawn `glows` times and rising sparks.
int AnimateGlowAndSparks(CSpell& spell, int frame, const char* const (&images)[2], const char* sound, int glows);
// 1350, 1351: a shrinking sprite, then a burst of sparks; the second sprite drawn `glows` times.
int AnimateShrinkAndBurst(CSpell& spell, int frame, const char* const (&images)[3], const char* sound, int glows);
// 1360..1362: two turning flat sprites at the screen's middle, rising puffs and sparks; with
// `addUpper` the upper sprite is drawn once in add blend instead of twice in alpha.
int AnimateTurningSigils(CSpell& spell, int frame, const char* const (&images)[3], const char* sound, bool addUpper);
// 1370..1373: puffs drifting along the whole row. Each puff draws a glow (I0) and a shroud
// (I1); the shroud goes first when `shroudFirst`. Strengths are the puff's amount x num / den.
struct PuffStyle {
    bool shroudFirst;
    int glowNum, glowDen;
    int shroudNum, shroudDen;
};
int AnimateDriftingPuffs(CSpell& spell, int frame, const char* const (&images)[2], const char* sound,
                         const PuffStyle& style);
