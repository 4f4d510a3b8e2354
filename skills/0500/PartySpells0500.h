// Party spells of roster characters 1 to 20 (500..598) and the enemy-use 20219, with the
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

class CSpell_00540 : public CSpell {
public:
    CSpell_00540(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00541 : public CSpell {
public:
    CSpell_00541(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00542 : public CSpell {
public:
    CSpell_00542(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00543 : public CSpell {
public:
    CSpell_00543(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00545 : public CSpell {
public:
    CSpell_00545(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00546 : public CSpell {
public:
    CSpell_00546(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00548 : public CSpell {
public:
    CSpell_00548(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00550 : public CSpell {
public:
    CSpell_00550(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00551 : public CSpell {
public:
    CSpell_00551(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00552 : public CSpell {
public:
    CSpell_00552(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00553 : public CSpell {
public:
    CSpell_00553(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00555 : public CSpell {
public:
    CSpell_00555(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00556 : public CSpell {
public:
    CSpell_00556(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00557 : public CSpell {
public:
    CSpell_00557(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00560 : public CSpell {
public:
    CSpell_00560(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00561 : public CSpell {
public:
    CSpell_00561(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00562 : public CSpell {
public:
    CSpell_00562(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00563 : public CSpell {
public:
    CSpell_00563(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00565 : public CSpell {
public:
    CSpell_00565(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00566 : public CSpell {
public:
    CSpell_00566(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00567 : public CSpell {
public:
    CSpell_00567(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00568 : public CSpell {
public:
    CSpell_00568(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00570 : public CSpell {
public:
    CSpell_00570(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00571 : public CSpell {
public:
    CSpell_00571(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00572 : public CSpell {
public:
    CSpell_00572(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00575 : public CSpell {
public:
    CSpell_00575(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00576 : public CSpell {
public:
    CSpell_00576(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00577 : public CSpell {
public:
    CSpell_00577(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00578 : public CSpell {
public:
    CSpell_00578(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00580 : public CSpell {
public:
    CSpell_00580(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00581 : public CSpell {
public:
    CSpell_00581(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00582 : public CSpell {
public:
    CSpell_00582(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00585 : public CSpell {
public:
    CSpell_00585(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00586 : public CSpell {
public:
    CSpell_00586(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00587 : public CSpell {
public:
    CSpell_00587(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00588 : public CSpell {
public:
    CSpell_00588(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00590 : public CSpell {
public:
    CSpell_00590(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00591 : public CSpell {
public:
    CSpell_00591(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00592 : public CSpell {
public:
    CSpell_00592(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00593 : public CSpell {
public:
    CSpell_00593(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_00595 : public CSpell {
public:
    CSpell_00595(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00596 : public CSpell {
public:
    CSpell_00596(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00597 : public CSpell {
public:
    CSpell_00597(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_00598 : public CSpell {
public:
    CSpell_00598(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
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
// One caster's own pictures, streaks turned from upright and a shake that dies out by frame 40.
struct RisingRingsLook {
    const char* pictures[2] = {"img1/Spell/034.png", "img1/Spell/035.png"};  // streak, ring
    double streakAngle = 0;
    bool shakes = false;
};
int AnimateRisingRings(CSpell& spell, int frame, const ParticleBurst& streaks, const char* sound,
                       const RisingRingsLook& look = {});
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

// The waterspouts of 532 and 692 over frames 0..89, ever thicker: each drop (records 500..999,
// picture 1) falls until the ground, which rises toward the drops as the spell goes on, then
// leaves a ripple (picture 2; one drop in five) and five splashes (records 1000..1999, picture 3,
// their scale word over `splashScaleDiv`). A drop's word 0 is its state: 1 falling, 2 landed.
void RunWaterspouts(CSpell& spell, int frame, int ty, int splashScaleDiv);

// The flat layer of 532, 535 and 536 that spins ever faster while it widens: its size in
// w99999 (thousandths), its angle in w99998 (tenths of a degree).
void DrawSpinningLayer(CSpell& spell, int frame, int amount, int x, int y, int slot);

// A mote of 530, 531 and 561 drifting out of the middle of the field: words 3 scale
// (thousandths), 4 its growth, 5 heading, 6 speed, 7 amount. The late ones (a scale law given)
// scatter wider and grow faster: scale (base + GetRand(range)) x (k0 + k1 x frame) / 100.
struct LateMoteScale {
    int base, range, k0, k1;
};
inline constexpr LateMoteScale kScatteredMotes = {10, 290, 100, 2};
int32_t* SpawnDriftMote(CSpell& spell, const ParticleGroup& group, int frame, const LateMoteScale* late);

// ---- shapes of 540..557

// Once every second frame of its life a record's spin in word 7 eases one step toward 0.
void EaseSpinOnEvenAge(SkillParticle p);

// The ice sprays of 540 and 541 (20-word records): words 3 speed, 4 heading, 5 size, 6 angle,
// 7 spin, 9 picture. The angle word is passed as the scale too, so a flake swells and shrinks
// as it turns; the size word is never drawn.
// Speed base + GetRand(2400); the centre in hundredths.
void SpawnSpray(CSpell& spell, const ParticleGroup& group, int count, int speedBase, int centreX, int centreY);
void UpdateSpray(CSpell& spell, const ParticleGroup& group, int amount);

// The crystals of 541 and 542 flung from the middle of the field (20-word records): words 3
// speed, 4 heading, 5 size, 6 angle, 7 spin, 8 amount, 9 picture. The faster they are born the
// later in the cast. Drawn, they keep a slant tied to their size rather than their angle, curve
// as they slow, and are freed once faded.
void SpawnCrystals(CSpell& spell, const ParticleGroup& group, int frame, int count, int amount);
void UpdateCrystals(CSpell& spell, const ParticleGroup& group);

// The sparks of 545 and 546 (20-word records 0..199): each circles a small orbit round the
// centre while its wide outer orbit closes in. Words 3, 4 inner radius and angle, 5, 6 outer
// radius and angle, 7 scale, 8 angle, 9 spin, 10 picture (0 or 1), 11, 12 the
// two angle steps, 13 the outer radius's divisor, 14 odd or even, 15 a fading amount, 16 its step.
inline constexpr ParticleGroup kOrbitSparks = {0, 199, 20};
int32_t* SpawnOrbitSpark(CSpell& spell, int centreX, int centreY, int scaleBase, int scaleRange);
void UpdateOrbitSparks(CSpell& spell, int frame);
int OrbitSparkCentreX(SkillParticle spark);  // the point of the inner orbit, in hundredths
int OrbitSparkCentreY(SkillParticle spark);

// The motes of 548 closing in on the target and brightening: words 3 radius, 4 angle, 5 scale,
// 6 shrink rate, 7 amount, 8 angle, 9 spin.
void UpdateClosingMotes(CSpell& spell, const ParticleGroup& group, int slot);

// The spark burst of 550..553 (20-word records 2000..2099): words 3 speed, 4 heading, 5 size,
// 6 angle, 7 spin. The angle word is passed as the scale too, as with the ice sprays.
inline constexpr ParticleGroup kBurstSparks = {2000, 2099, 20};
void SpawnSparkBurst(CSpell& spell, int count, int centreX, int centreY);
void UpdateSparkBurst(CSpell& spell, const ParticleGroup& group, int amount, int slot);

// Heads that sweep the field on circles of one radius, never drawn themselves, two steps a
// frame each leaving a trail record (words 1..6 copied, 7 the head's trail amount). Head words:
// 3 heading and 5 drawn angle (tenths), 4 speed, 6 trail scale, 7 turn per step, 8 trail amount.
// A head is freed once `gone` says it has left the field. 527's gusts and 553's scythes.
void SweepHeads(CSpell& spell, const ParticleGroup& heads, const ParticleGroup& trails, bool (*gone)(SkillParticle));
// The trails: a shadow drawn `shadowDraws` times from picture 1, then a glow from picture 0 that
// fades by 8 % and 2 a frame and is freed below 10.
void DrawSweepTrails(CSpell& spell, const ParticleGroup& trails, int shadowDraws);
// The debris of 550 and 553 round a centre (pixels): words 3 heading, 4 speed, 5 scale,
// 6 angle, 7 amount, drawn and moved by UpdateSparks.
void SpawnDebris(CSpell& spell, const ParticleGroup& group, int count, int centreX, int centreY);

// The trails of 551's head and 556's fireballs: words 3 speed, 4 heading, 5 scale
// (thousandths), 6 amount, 7 and 8 the push of their maker, which dies down by 100 / pushDen a
// frame while their own speed slows by a tenth.
void SpawnDriftTrail(CSpell& spell, const ParticleGroup& group, int count, int x, int y, int push, int pushHeading,
                     int speedRange = 2000);
// A trail piece is freed once its scale word falls below `freeBelow` (never for -1).
void UpdateDriftTrail(CSpell& spell, const ParticleGroup& group, int slot, int pushDen, int freeBelow = -1);

// 557's body, which 563 plays too: sparks rise from the target through four rings stacked
// above it.
struct RisingSparksLook {
    const char* pictures[2];  // the sparks, the rings
    const char* sound;
    double sparkAngle;        // radians
    bool shakes;
};
int AnimateRisingSparksAndRings(CSpell& spell, int frame, const RisingSparksLook& look);

// ---- shapes of 560..578

// The chance in 100 that 565 triples its strike: 20, 6 for each fallen member, a third of
// the caster's lost HP in percent, 8 against two or more foes, 2 for each ailment or lowered
// stat on the party's side and 4 for each on the struck foe; half as much again with ability
// 402.
int TriplingChance(const CSpell& spell);

// The double ring of 566..568 (picture 0): the inner one brightens from the start and fades
// from `fadeFrom` (never when 0); the outer one opens from `outerFrom` at `outerScale`.
struct DoubleRing {
    int x, y;
    int fadeFrom;
    int outerFrom;
    double outerScale;
};
void DrawDoubleRing(CSpell& spell, int frame, const DoubleRing& ring);

// The column of 566..568 (picture 1): eight motes on a flat ellipse round the centre
// (hundredths), each sending up a wisp a frame. Motes 0..99, wisps 100..999.
inline constexpr ParticleGroup kColumnMotes = {0, 99};
inline constexpr ParticleGroup kColumnWisps = {100, 999};
void RunMoteColumn(CSpell& spell, int frame, int centreX, int centreY);

// The spark fan of 566 and 568: fifty sparks flung hard from a point, each drawn under the
// alpha blend it leaves set. Words 3 heading, 4 speed, 5 scale, 6 angle, 7 amount.
inline constexpr ParticleGroup kFanSparks = {1100, 1199};
void SpawnSparkFan(CSpell& spell, const ParticleRoll& x, const ParticleRoll& y, int originX, int originY);
void UpdateSparkFan(CSpell& spell, int slot);

// 570 and 571: motes swirl round the target over two turning discs while mist rises. The wide
// look (571) spawns its swirl at once, widens its discs and mist and opens with a flash.
struct PoisonSwirlLook {
    const char* sound;
    bool wide;
};
int AnimatePoisonSwirl(CSpell& spell, int frame, const PoisonSwirlLook& look);

// 530 and 561: two rings of blades turn in the middle of the field among drifting motes and a
// widening halo of rings, then the outer blades stand up as pillars while shards burst out.
struct BladeRingLook {
    const char* pictures[5];  // motes, blades, pillars, halo, shards
    const char* sound;
    int pillarFade;           // per frame of age past 50
    double pillarTall;
    double pillarShort;
    int shardDiv;             // the shards' amount is their word 7 over this
    LateMoteScale lateMote;
    int haloScale;            // thousandths at the start
    int haloLateGrowth;       // percent a frame from the impact on
    bool flash;
};
int AnimateBladeRings(CSpell& spell, int frame, const BladeRingLook& look);

// ---- layers of 580..620

// Sparks that take their speed from their shrinking scale after the first frame: words 3 speed,
// 4 heading (tenths), 5 turn, 6 scale (over scaleDiv), 7 amount, lowered by `fade` a frame (a
// negative fade brightens them). Never freed.
struct ScaleSparkLook {
    int slot;
    int scaleDiv = 1000;
    int fade = 5;
    int blend = kBlendAdd;
    int slotWord = 0;  // when set, each spark draws the picture its own word names
};
void UpdateScaleSparks(CSpell& spell, const ParticleGroup& group, const ScaleSparkLook& look);
// Five a frame of those sparks, scattered ever wider round the middle of the field (591, 592).
void SpawnFieldSparks(CSpell& spell, const ParticleGroup& group, int frame);

// Flat rings on the ground that swell and shrink by turns: words 1, 2 the centre (pixels),
// 3 scale (thousandths), 4 rate, 5 phase (1 swelling), 6 frames left in it, 7 picture, 8 amount.
struct PulsingRingRolls {
    int scaleBase, scaleRange, rateBase, rateRange;
};
void SpawnPulsingRing(CSpell& spell, const ParticleGroup& group, int x, int y, const PulsingRingRolls& rolls);
void UpdatePulsingRings(CSpell& spell, const ParticleGroup& group, int fade);

// Motes that rise and slow, kept in thousandths of a pixel: words 3 heading (tenths), 4 speed,
// 5 scale (thousandths), 7 drawn angle (tenths), 8 the angle they settle to, 9 amount.
// SpawnTargetMotes scatters one round a point just above the target.
void SpawnTargetMotes(CSpell& spell, const ParticleGroup& group, int scaleBase, int scaleRange);
void UpdateRisingMotes(CSpell& spell, const ParticleGroup& group, int slowDen, int slot);

// Columns of light where they rose: words 4 x-scale (thousandths, also the life), 5 y-scale
// (thousandths), 6 amount, 3 a drift that is always 0. A column thins by 4 a frame and stretches
// by what is left of its width; freed once gone.
void SpawnColumn(CSpell& spell, const ParticleGroup& group, int spread);  // at screen height 300
void UpdateColumns(CSpell& spell, const ParticleGroup& group, int slot);

// Rays turning round a point (whole pixels): words 3 x-scale (hundredths), 4 angle (tenths),
// 5 spin, 6 amount, 7 its step. Freed once the amount is below `freeBelow`. With `slotWord`
// set, each ray draws the picture its own word names instead of `slot`.
constexpr int kRaysNeverFreed = INT32_MIN;
void UpdateRays(CSpell& spell, const ParticleGroup& group, int slot, int freeBelow, int slotWord = 0);

// Four flat rings that rise one after another over a point, turning (587, 588).
void DrawRisingRings(CSpell& spell, int frame, int x, int y, int rise, double scaleX, double scaleY, int slot);

// The strikes of 586 and 590: each is announced by a blade flying in, bursts into shards and
// debris at `burstAge` and glows from age 10. Strikes 5000..5099 (spawned by the caller with
// SpawnStrike), blades 5100..5199, shards 5200..5999, debris 6000..6999.
struct StrikeLook {
    int burstAge;
    int glowAmount;      // the first glow's amount at age 0
    int bladeDirection;  // degrees; -1 for a random one per blade
    int bladeSpeed;      // hundredths a frame, negative: flying in
    int bladeScale;
    int shardWidth;      // the range of the shards' first x-scale
    int shardGrowth;
    int debrisScale = 30;          // the range of the debris's first scale
    bool bladeEitherSide = false;  // each blade within 25 degrees of level, from the left or the right
};
void SpawnStrike(CSpell& spell, int x, int y);
// One of `directions` directions that no earlier pick took: GetRand(directions - 1) is drawn
// until a free one turns up (the number of draws is part of the look), marked in the word
// firstTaken + direction and counted in `countWord`. -1 once every direction is taken.
int TakeFreshDirection(CSpell& spell, int countWord, int firstTaken, int directions);
void RunStrikes(CSpell& spell, const StrikeLook& look);

// The disc of 591 and 592 that spins ever faster while it widens: its size in w99999, its angle
// in w99998 (tenths of a degree), both set at frame 0.
void DrawTurningDisc(CSpell& spell, int frame, int sizeDiv, int slot);
