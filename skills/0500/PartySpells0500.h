// Party spells of roster characters 1 to 8 (500..537) and the enemy-use 20219, with the
// bodies and shapes several classes of the block share. 520 and 521 are declared with the
// battle code that holds their impact hook.
#pragma once
#include "battle/KeptSkills.h"
#include "skills/0500/PartySpellRules.h"

class CSpell_00500 : public CSpell {
public:
    CSpell_00500(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00501 : public CSpell {
public:
    CSpell_00501(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00502 : public CSpell {
public:
    CSpell_00502(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00503 : public CSpell {
public:
    CSpell_00503(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00505 : public CSpell {
public:
    CSpell_00505(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00506 : public CSpell {
public:
    CSpell_00506(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00507 : public CSpell {
public:
    CSpell_00507(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00508 : public CSpell {
public:
    CSpell_00508(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00510 : public CSpell {
public:
    CSpell_00510(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00511 : public CSpell {
public:
    CSpell_00511(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00515 : public CSpell {
public:
    CSpell_00515(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00516 : public CSpell {
public:
    CSpell_00516(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00517 : public CSpell {
public:
    CSpell_00517(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00518 : public CSpell {
public:
    CSpell_00518(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00525 : public CSpell {
public:
    CSpell_00525(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00526 : public CSpell {
public:
    CSpell_00526(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00527 : public CSpell {
public:
    CSpell_00527(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00528 : public CSpell {
public:
    CSpell_00528(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00530 : public CSpell {
public:
    CSpell_00530(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00531 : public CSpell {
public:
    CSpell_00531(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00532 : public CSpell {
public:
    CSpell_00532(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00535 : public CSpell {
public:
    CSpell_00535(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00536 : public CSpell {
public:
    CSpell_00536(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00537 : public CSpell {
public:
    CSpell_00537(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20219 : public CSpell {
public:
    CSpell_20219(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};
// ---- bodies shared within the block

// 505 and 20219: four orbs home in on the target trailing sparks, then a burst.
int AnimateHomingOrbs(CSpell& spell, int frame);
// 508, 511 and 20003: streaks rise at the target through four flat rings; the streaks' pool and
// rolls and the sound are the caller's.
int AnimateRisingRings(CSpell& spell, int frame, const ParticleBurst& streaks, const char* sound);
// The streaks all three cast: words 3, 4 speed, 5 x-scale, 6 y-scale (hundredths), 7 amount, 8 stretch.
inline constexpr ParticleBurst kRisingStreaks = {
    {0, 99}, RandDown(50, 100), RandDown(50, 100),
    {Fixed(0), RandDown(-600, 600), Rand(10, 80), Rand(2, 8), Rand(128, 128), Rand(0, 3), Fixed(0)},
};

// 515 and 516: five turning rings over twin and core layers, with motes that either fall into
// the centre and shrink (515) or fly out and grow (516).
struct RingVortexLook {
    const char* pictures[5];
    const char* sound;
    int ringTurn;        // +1 or -1: the direction the rings turn
    bool motesFlyOut;
};
int AnimateRingVortex(CSpell& spell, int frame, const RingVortexLook& look);

// 517 and 518: an emblem rises from the party's row among sparks, orbiters and embers.
struct RallyEmblemLook {
    const char* pictures[5];
    const char* sound;
    bool underglow;  // the emblem drawn once more under its own blend first
    int sparkTop;    // the highest spawn row of the sparks, in pixels
};
int AnimateRallyEmblem(CSpell& spell, int frame, const RallyEmblemLook& look);

// ---- shapes of 520..537

// Sparks flung from a point: words 3 heading (degrees), 4 speed, 5 scale (hundredths), 6 angle
// (degrees), 7 amount. Each is drawn additive at amount / amountDiv with the blend left set for
// whatever draws next, then moves, keeps 100 / slowDen of its speed and fades by `fade`.
struct SparkMotion {
    int slot;
    int fade;
    int slowDen = 110;
    int amountDiv = 1;
    bool flatDrop = false;  // the drop a third of the move, as on the ground
};
void UpdateSparks(CSpell& spell, const ParticleGroup& group, const SparkMotion& motion);

// Cuts and streaks stretched along their own axes: words 3 x-scale, 4 its growth, 5 y-scale,
// 6 its change, 7 angle (degrees), 8 amount. Freed once the y-scale or the amount is below 0.
struct CutMotion {
    int slot;
    int fade = 14;
    int unit = 100;      // 1 for records kept in screen pixels
    int xDiv = 1000;     // the x-scale's divisor
    int amountDiv = 1;
};
void UpdateCuts(CSpell& spell, const ParticleGroup& group, const CutMotion& motion);

// The rain of 531 and 532: words 3 heading, 4 speed, 5 x-scale (hundredths), 6 y-scale.
inline constexpr ParticleBurst kFallingRain = {
    {0, 499}, Rand(0, 900), Fixed(-200),
    {Rand(95, 10), Fixed(8000), Rand(33, 66), Fixed(10), Fixed(0), Fixed(0), Fixed(0)},
};
// Drawn additive at `amount`, y-scale word 6 / yDiv; a drop is freed once it falls past the
// bottom of the screen.
void UpdateRain(CSpell& spell, int amount, double yDiv, int slot);

// The flat layer of 532, 535 and 536 that spins ever faster while it widens: its size in
// w99999 (thousandths), its angle in w99998 (tenths of a degree).
void DrawSpinningLayer(CSpell& spell, int frame, int amount, int x, int y, int slot);

// A mote of 530 and 531 drifting out of the middle of the field: words 3 scale (thousandths),
// 4 its growth, 5 heading, 6 speed, 7 amount. The late ones scatter wider and grow faster.
int32_t* SpawnDriftMote(CSpell& spell, const ParticleGroup& group, int frame, bool late);
