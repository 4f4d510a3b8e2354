// Enemy skills 20000..20033, 20063..20085, 20115 and the vortices 20132, 20133, with the rows, captions and shared
// bodies that the later enemy-skill blocks extend.
#pragma once
#include "skills/0500/PartySpellRules.h"

// ---- the record

// An enemy skill's record is a row of the party-spell family's filler: cost = the actor's
// status-21 count alone, no enemy-use branch. Later blocks add their rows to the same table.
const PartySpellRow* FindEnemySkillRow(int id);
// The caption shown while an enemy skill runs ("" outside 20000..20226).
const char* EnemySkillName(int id);

// How the power grows by level.
enum class EnemyPowerRule {
    kStandard,         // +5 % of the base per level above 1
    kFixed,            // the base at every level
    kHundredPerLevel,  // 100 x level from level 2 on
    kAttackByLevel,    // the base power at every level; the attack coefficient + 1 per level
};
// Fills the record from the enemy rows; `entries` runs after the actor's abilities.
void FillEnemySkill(CSpell& spell, int id, int level, CBattleManager* battle, void (*entries)(CSpell&) = nullptr,
                    EnemyPowerRule rule = EnemyPowerRule::kStandard);

// ---- bodies shared by several classes

// The single-target bolt: a bow over the target, a bolt that flies in from the upper right,
// a splash, sparks, a flash and a shake. Looks up the member's pictures by the skill id.
int AnimateBolt(CSpell& spell, int frame);
// The whole-side storm around the screen centre with pieces orbiting the target.
int AnimateStorm(CSpell& spell, int frame);
// Drifting mist over the target's row; the members differ in spawn count, size, pool, the
// first strength and the first image slot. One item of an Animate: spawns, then the walk.
struct MistLook {
    ParticleBurst burst;         // pool, position and words 3..9 of each spawn
    int perFrame;                // records spawned on each of frames 0..29
    int firstImage;              // slot of the added picture; the alpha one is the next slot
    int (*firstStrength)(int w6);  // the added picture's strength from the record's strength
    int (*secondStrength)(int w6) = nullptr;  // the alpha picture's; half the strength when null
    bool secondUnder = false;      // the alpha picture drawn first, under the added one
};
void StepMist(CSpell& spell, int frame, const MistLook& look);
// The whole-side vortex: ring waves and a swirl around the screen centre and a burst of
// pieces that speed up as they fly out. Looks up the member's pictures by the skill id.
int AnimateVortex(CSpell& spell, int frame);
// A needle falls on the target, which bursts in a splash and a spray of droplets; the members
// differ in the sound, the splash, the droplets' pool and rolls and how fast they fall and fade.
struct StingLook {
    const char* sound;
    ParticleBurst splash;    // whole pixels; 3 x scale, 4 its step, 5 y scale, 6 its step, 7 angle, 8 amount
    ParticleBurst droplets;  // every record of the pool starts at once; 3, 4 speed, 5 scale, 6 amount
    int dropletFall;         // taken from the y speed each frame
    int dropletFade;
};
int AnimateSting(CSpell& spell, int frame, const StingLook& look);
// An angle word in tenths of a degree.
constexpr double Tenths(int angle) { return angle * 0.001745329; }
// Motes rising from around the target, thousandths of a pixel, one spawned on each of frames
// 0..39: one item of an Animate.
void StepRisingMotes(CSpell& spell, int frame, const ParticleGroup& pool, int image);

// ---- the shapes many blocks share

// The mote layer: glittering motes that drift upward, shrink and settle to a small tilt.
// Words: 1, 2 position (thousandths of a pixel), 3 heading, 7 turn, 8 tilt (tenths of a
// degree), 4 speed (thousandths a frame), 5 scale (thousandths), 9 alpha. Motes are never freed.
struct MoteBirth {
    ParticleGroup pool;
    int first, last;       // the frames of births
    int perFrame;
    ParticleRoll x, y;     // whole pixels from the origin
    ParticleRoll speed;    // thousandths of a pixel a frame
    ParticleRoll scale;    // thousandths
};
void SpawnMotes(CSpell& spell, int frame, const MoteBirth& birth, int originX, int originY);
// Draws every live mote additive at its alpha and moves it; the speed keeps 100 / slowdown.
void StepMotes(CSpell& spell, const ParticleGroup& pool, int image, int slowdown = 102);

// Shape 20079: motes rising all over the screen. The members differ in the picture, the
// births a frame, the birth y range and an extra white flash.
int AnimateRisingField(CSpell& spell, int frame);
// Shape 20077: a widening haze with bubbles that swell and fade in an ellipse around it.
int AnimateHaze(CSpell& spell, int frame);
// The haze and bubbles at (400, centreY) as one item of an Animate; each bubble picks one of
// image slots 1..pictures at random (with 1 picture, always slot 1).
void StepHazeAndBubbles(CSpell& spell, int frame, int centreY, int pictures);
// Shape 20082: streaks rise through four spinning rings above the target.
int AnimateRingsAndStreaks(CSpell& spell, int frame);

// Spores: puffs that spin out, slow, turn and shrink, freed once faded. Words: 1, 2 position
// (hundredths), 3 speed (hundredths a frame), 4 direction, 5 turn (tenths of a degree), 6 scale
// (thousandths), 7 alpha, 8 free for the caller.
struct SporeRolls {
    ParticleRoll speed, direction, turn, scale, alpha, extra;
};
// 4 .. 12 px a frame, any direction, -3.2 .. 3.2 degrees a frame, 0.050 .. 0.450, 200 .. 320.
constexpr SporeRolls kSpores = {Rand(400, 800), Rand(0, 3599), Rand(-32, 64), Rand(50, 400), Rand(200, 120), Fixed(0)};
// `count` spores at the rolled points (whole pixels); the spawned count.
int SpawnSpores(CSpell& spell, const ParticleGroup& pool, int count, const ParticleRoll& x, const ParticleRoll& y,
                const SporeRolls& rolls = kSpores);
// Draws the live spores additive with `image`, the scale read over `scaleDivisor`, and moves them.
void StepSpores(CSpell& spell, const ParticleGroup& pool, int image, double scaleDivisor = 1000.0);
// Moves one spore a frame and frees it once faded.
void AdvanceSpore(SkillParticle p);

// Falling motes: born anywhere in the upper half, drifting down at a steady speed. Words: 1, 2
// position (hundredths), 3 direction, 4 drift (hundredths of a degree), 5 speed, 6 scale,
// 7 alpha, 8 its change a frame.
void SpawnFallingMotes(CSpell& spell, const ParticleGroup& pool, int count, const ParticleRoll& scale);
void StepFallingMotes(CSpell& spell, const ParticleGroup& pool, int image, double scaleDivisor);

// Rising sparks born at one point: each rises ever faster and fades in, then out; half draw at
// two thirds of their alpha. Words: 1, 2 position (hundredths), 3, 4 speed, 5 scale
// (hundredths), 6 angle, 7 alpha, 8 kind.
struct RisingSparkLook {
    ParticleGroup pool;
    int xSpeed;     // the sideways speed is -xSpeed .. xSpeed px a frame
    int alphaStep;
    int image;
};
void SpawnRisingSpark(CSpell& spell, const RisingSparkLook& look, int x, int y);
void StepRisingSparks(CSpell& spell, const RisingSparkLook& look);

// Shape 20063: rings, rising sparks and bubbles for 20063..20067, one row per member.
int AnimateRingsAndBubbles(CSpell& spell, int frame);
// Shape 20068: drifting puffs under a halo for 20068..20070.
int AnimateHaloPuffs(CSpell& spell, int frame);
// Shape 20072: spores swept across the other side for 20072 and 20073.
int AnimateSporeSweep(CSpell& spell, int frame);

// ---- the classes

class CSpell_20000 : public CSpell {
public:
    CSpell_20000(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20001 : public CSpell {
public:
    CSpell_20001(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20002 : public CSpell {
public:
    CSpell_20002(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20003 : public CSpell {
public:
    CSpell_20003(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20004 : public CSpell {
public:
    CSpell_20004(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20005 : public CSpell {
public:
    CSpell_20005(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20006 : public CSpell {
public:
    CSpell_20006(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20007 : public CSpell {
public:
    CSpell_20007(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20008 : public CSpell {
public:
    CSpell_20008(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20009 : public CSpell {
public:
    CSpell_20009(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20010 : public CSpell {
public:
    CSpell_20010(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20011 : public CSpell {
public:
    CSpell_20011(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20012 : public CSpell {
public:
    CSpell_20012(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20013 : public CSpell {
public:
    CSpell_20013(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20014 : public CSpell {
public:
    CSpell_20014(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20015 : public CSpell {
public:
    CSpell_20015(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20016 : public CSpell {
public:
    CSpell_20016(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20017 : public CSpell {
public:
    CSpell_20017(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20018 : public CSpell {
public:
    CSpell_20018(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20019 : public CSpell {
public:
    CSpell_20019(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20020 : public CSpell {
public:
    CSpell_20020(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20021 : public CSpell {
public:
    CSpell_20021(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20022 : public CSpell {
public:
    CSpell_20022(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20023 : public CSpell {
public:
    CSpell_20023(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20024 : public CSpell {
public:
    CSpell_20024(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20025 : public CSpell {
public:
    CSpell_20025(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20026 : public CSpell {
public:
    CSpell_20026(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20028 : public CSpell {
public:
    CSpell_20028(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20031 : public CSpell {
public:
    CSpell_20031(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20033 : public CSpell {
public:
    CSpell_20033(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20027 : public CSpell {
public:
    CSpell_20027(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20029 : public CSpell {
public:
    CSpell_20029(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20030 : public CSpell {
public:
    CSpell_20030(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20032 : public CSpell {
public:
    CSpell_20032(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20063 : public CSpell {
public:
    CSpell_20063(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20064 : public CSpell {
public:
    CSpell_20064(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20065 : public CSpell {
public:
    CSpell_20065(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20066 : public CSpell {
public:
    CSpell_20066(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20067 : public CSpell {
public:
    CSpell_20067(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20068 : public CSpell {
public:
    CSpell_20068(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20069 : public CSpell {
public:
    CSpell_20069(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20070 : public CSpell {
public:
    CSpell_20070(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20071 : public CSpell {
public:
    CSpell_20071(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20072 : public CSpell {
public:
    CSpell_20072(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20073 : public CSpell {
public:
    CSpell_20073(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20074 : public CSpell {
public:
    CSpell_20074(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20075 : public CSpell {
public:
    CSpell_20075(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20076 : public CSpell {
public:
    CSpell_20076(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20077 : public CSpell {
public:
    CSpell_20077(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20078 : public CSpell {
public:
    CSpell_20078(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20079 : public CSpell {
public:
    CSpell_20079(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20080 : public CSpell {
public:
    CSpell_20080(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20081 : public CSpell {
public:
    CSpell_20081(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20082 : public CSpell {
public:
    CSpell_20082(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20083 : public CSpell {
public:
    CSpell_20083(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20084 : public CSpell {
public:
    CSpell_20084(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20085 : public CSpell {
public:
    CSpell_20085(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20115 : public CSpell {
public:
    CSpell_20115(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20132 : public CSpell {
public:
    CSpell_20132(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20133 : public CSpell {
public:
    CSpell_20133(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};
