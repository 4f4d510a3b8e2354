// Enemy skills 20000..20099, 20115, 20123, 20131..20134 and 20145, with the rows, captions and
// shared bodies that the later enemy-skill blocks extend.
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
    kMagicByLevel,     // the base power at every level; the magic coefficient + 1 per level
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
    int firstImage;              // slot of the added picture
    int secondImage;             // slot of the alpha one
    int (*firstStrength)(int w6);  // the added picture's strength from the record's strength
    int (*secondStrength)(int w6) = nullptr;  // the alpha picture's; half the strength when null
    bool secondUnder = false;      // the alpha picture drawn first, under the added one
};
void StepMist(CSpell& spell, int frame, const MistLook& look);
// The whole mist animation: total 78, impact 34, the veil at 160, the two pictures (slots 0
// and 1) and the sound loaded on frame 1.
int AnimateMist(CSpell& spell, int frame, const MistLook& look, const char* const (&pictures)[2], const char* sound);
// The whole-side vortex: ring waves and a swirl around the screen centre and a burst of
// pieces that speed up as they fly out. Looks up the member's pictures by the skill id.
int AnimateVortex(CSpell& spell, int frame);
// A needle falls on the target, which bursts in a splash and a spray of droplets; the members
// differ in the sound, the splash, the droplets' pool and rolls and how fast they fall and fade.
struct StingLook {
    const char* pictures[5];  // needle, its trail, burst, splash, droplet
    double needleScale;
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
// Shards in hundredths of a pixel (words 3 speed, 4 heading in tenths, 5 turn, 6 scale, 7
// strength): each drawn added at its strength, scale w6 / scaleUnit, then the shard's frame.
void StepShardLayer(CSpell& spell, const ParticleGroup& group, int image, double scaleUnit = 1000.0);
// Cuts around the target (words 1, 2 the centre, 3 radius, 4 bearing in degrees, 6 and 7 the
// x and y scales in hundredths): `spawn` makes one from `cut` first; each is drawn at its orbit
// position turned to its bearing, and narrows by a sixth a frame.
void StepOrbitCuts(CSpell& spell, bool spawn, const ParticleBurst& cut, int image);
// The heal's whole animation: the rising motes of one picture, with the heal's sound.
int AnimateRisingMotes(CSpell& spell, int frame, const char* picture);
// The caster heals by a share of its own max HP: its pending change drops by max HP x percent
// / 100 (64-bit, cut toward zero).
void HealCasterByPercent(CSpell& spell, int64_t percent);
// Thin beams rise from below the whole other side and narrow away; the picture and sound are
// the same for every member.
int AnimateRisingBeams(CSpell& spell, int frame);
// The beams alone, one item of an Animate: one born on each even frame 0..50 anywhere along the
// middle of the screen, drawn with `image`, freed once narrowed away.
void StepRisingBeams(CSpell& spell, int frame, const ParticleGroup& beams, int image);
// Puffs and glints gather on the target, which bursts in a cold blast and sparks.
int AnimateFrostBurst(CSpell& spell, int frame);
// Pieces flying out from where they were born (words 3 heading in degrees, 4 speed, 5 scale in
// hundredths, 6 angle in degrees, 7 strength): each drawn added, moved, slowed to 100 /
// slowdown and faded by `fade`; never freed.
void StepFlyingPieces(CSpell& spell, const ParticleGroup& group, int image, int slowdown, int fade);
// Two fangs (or claws) that back away from a point and close on it: spawned on frame 0 on
// either side of the point along `firstDirection` (degrees), drawn with images 2 and 0.
struct FangLook {
    ParticleGroup pool;  // 3 heading, 4 speed, 5 pull, 6 scale (hundredths), 7 growth, 8 amount
    int firstDirection;
    int scale;
    int lift;            // the point stands this far above the target
};
void StepFangs(CSpell& spell, int frame, const FangLook& look);
// The caster takes the damage pending on the target, a tenth more for each of `extraTenths`,
// as its own heal, shown without a number; nothing when no damage is pending there.
void DrainTargetDamage(CSpell& spell, int extraTenths);
// Heavy drops fall on the target and splash; the members differ in their two pictures.
int AnimateDropsAndSplashes(CSpell& spell, int frame, const char* const (&pictures)[2]);
// The blank picture a vanishing enemy takes.
constexpr const char* kBlankEnemyPicture = "img1/Enemy/99_空白.png";
// The caster fades in a white wash and is gone at the impact. With a series figure the caster
// takes that picture of its series at frame 60.
int AnimateWhiteWash(CSpell& spell, int frame, int seriesFigure = 0);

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
// Shape 20140: large and small motes rise from around the target; the members differ in
// their two pictures.
int AnimateLargeAndSmallMotes(CSpell& spell, int frame);
// Shape 20144: motes rise from around the target; the members differ in how many are born a
// frame, where, how fast and how large.
int AnimateMoteCloud(CSpell& spell, int frame);
// Shape 20130: sparks rain from ever higher above the target under a banner that narrows
// away; the members differ in their two pictures.
int AnimateSparkRain(CSpell& spell, int frame);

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

class CSpell_20027 : public CSpell {
public:
    CSpell_20027(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20028 : public CSpell {
public:
    CSpell_20028(int id, int level, CBattleManager* battle);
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

class CSpell_20031 : public CSpell {
public:
    CSpell_20031(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20032 : public CSpell {
public:
    CSpell_20032(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20033 : public CSpell {
public:
    CSpell_20033(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20034 : public CSpell {
public:
    CSpell_20034(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20035 : public CSpell {
public:
    CSpell_20035(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20036 : public CSpell {
public:
    CSpell_20036(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20037 : public CSpell {
public:
    CSpell_20037(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20038 : public CSpell {
public:
    CSpell_20038(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20039 : public CSpell {
public:
    CSpell_20039(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20040 : public CSpell {
public:
    CSpell_20040(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20041 : public CSpell {
public:
    CSpell_20041(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20042 : public CSpell {
public:
    CSpell_20042(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20043 : public CSpell {
public:
    CSpell_20043(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20044 : public CSpell {
public:
    CSpell_20044(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20045 : public CSpell {
public:
    CSpell_20045(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20046 : public CSpell {
public:
    CSpell_20046(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20047 : public CSpell {
public:
    CSpell_20047(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20048 : public CSpell {
public:
    CSpell_20048(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20049 : public CSpell {
public:
    CSpell_20049(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20050 : public CSpell {
public:
    CSpell_20050(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20051 : public CSpell {
public:
    CSpell_20051(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20052 : public CSpell {
public:
    CSpell_20052(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20053 : public CSpell {
public:
    CSpell_20053(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20054 : public CSpell {
public:
    CSpell_20054(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20055 : public CSpell {
public:
    CSpell_20055(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20056 : public CSpell {
public:
    CSpell_20056(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20057 : public CSpell {
public:
    CSpell_20057(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20058 : public CSpell {
public:
    CSpell_20058(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20059 : public CSpell {
public:
    CSpell_20059(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20060 : public CSpell {
public:
    CSpell_20060(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20061 : public CSpell {
public:
    CSpell_20061(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20062 : public CSpell {
public:
    CSpell_20062(int id, int level, CBattleManager* battle);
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

class CSpell_20086 : public CSpell {
public:
    CSpell_20086(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20087 : public CSpell {
public:
    CSpell_20087(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20088 : public CSpell {
public:
    CSpell_20088(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20089 : public CSpell {
public:
    CSpell_20089(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20090 : public CSpell {
public:
    CSpell_20090(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20091 : public CSpell {
public:
    CSpell_20091(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20092 : public CSpell {
public:
    CSpell_20092(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20093 : public CSpell {
public:
    CSpell_20093(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20094 : public CSpell {
public:
    CSpell_20094(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20095 : public CSpell {
public:
    CSpell_20095(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20096 : public CSpell {
public:
    CSpell_20096(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20097 : public CSpell {
public:
    CSpell_20097(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20098 : public CSpell {
public:
    CSpell_20098(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20099 : public CSpell {
public:
    CSpell_20099(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20115 : public CSpell {
public:
    CSpell_20115(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20123 : public CSpell {
public:
    CSpell_20123(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};

class CSpell_20131 : public CSpell {
public:
    CSpell_20131(int id, int level, CBattleManager* battle);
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

class CSpell_20134 : public CSpell {
public:
    CSpell_20134(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
};

class CSpell_20145 : public CSpell {
public:
    CSpell_20145(int id, int level, CBattleManager* battle);
    int Animate(int frame) override;
    void OnImpact() override;
};
