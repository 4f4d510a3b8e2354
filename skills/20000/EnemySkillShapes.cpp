// The bodies several enemy skills share: the bolt, the storm, the vortex, the mist, the sting,
// the rising motes, the rising beams and the frost burst.
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

// ---- the bolt

struct BoltLook {
    // Matched against the running skill's id by FindBolt; no two rows share an id.
    int id;
    // LoadSpellImages puts these in the slots the draw calls name by their last argument: the bow
    // draws slot 0, the bolt 1, the splash 2, the ring 3 and the sparks 4.
    const char* pictures[5];  // bow, bolt, splash, ring, sparks
    const char* sound;
    // The frame on which AnimateBolt loads the pictures and the sound: 1 for some rows, 0 for
    // others.
    int loadFrame;
    bool alphaBow;  // the bow drawn three times under alpha blend instead of once added
};

// Nine rows, searched in order; a skill id not listed still animates, but AnimateBolt loads
// nothing for it and draws the bow once, added.
constexpr BoltLook kBolts[] = {
    {20004, {"img1/Spell/115.png", "img1/Spell/116.png", "img1/Spell/117.png", "img1/Spell/015.png", "img1/Spell/014.png"},
     "bgm1/SE/Spell/20004.wav", 1, false},
    {20010, {"img1/Spell/177.png", "img1/Spell/178.png", "img1/Spell/089.png", "img1/Spell/046.png", "img1/Spell/016.png"},
     "bgm1/SE/Spell/20010.wav", 1, false},
    {20012, {"img1/Spell/195.png", "img1/Spell/059.png", "img1/Spell/055.png", "img1/Spell/106.png", "img1/Spell/017.png"},
     "bgm1/SE/Spell/20012.wav", 1, false},
    {20014, {"img1/Spell/167.png", "img1/Spell/142.png", "img1/Spell/094.png", "img1/Spell/005.png", "img1/Spell/053.png"},
     "bgm1/SE/Spell/20014.wav", 0, false},
    {20016, {"img1/Spell/115.png", "img1/Spell/116.png", "img1/Spell/117.png", "img1/Spell/015.png", "img1/Spell/014.png"},
     "bgm1/SE/Spell/20016.wav", 1, false},
    {20018, {"img1/Spell/111.png", "img1/Spell/112.png", "img1/Spell/068.png", "img1/Spell/071.png", "img1/Spell/070.png"},
     "bgm1/SE/Spell/20018.wav", 0, false},
    {20020, {"img1/Spell/196.png", "img1/Spell/197.png", "img1/Spell/198.png", "img1/Spell/019.png", "img1/Spell/100.png"},
     "bgm1/SE/Spell/20020.wav", 0, false},
    {20022, {"img1/Spell/161.png", "img1/Spell/112.png", "img1/Spell/113.png", "img1/Spell/114.png", "img1/Spell/075.png"},
     "bgm1/SE/Spell/20022.wav", 0, true},
    {20024, {"img1/Spell/156.png", "img1/Spell/199.png", "img1/Spell/200.png", "img1/Spell/019.png", "img1/Spell/031.png"},
     "bgm1/SE/Spell/20024.wav", 0, false},
};

// Word 0 of a record is its age and goes up by one each frame; the loops below set it to 0 to free
// a record.
constexpr ParticleGroup kBoltShot = {0, 99};        // 3 distance, 4 direction, 5 distance step
constexpr ParticleGroup kBoltSplash = {100, 199};   // whole pixels; 3 x scale, 4 its step, 5 y scale, 6 its step, 7 angle, 8 amount
constexpr ParticleGroup kBoltSparks = {200, 299};   // 3, 4 speed, 5 amount, 6 scale, 7 its step, 8 angle

// Born at the spawn origin, which AnimateBolt passes in whole pixels; the seven rolls fill words
// 3..9, each Rand(a, b) giving a..a+b, so the x scale starts at 160..480 thousandths and the
// amount at 400..600.
constexpr ParticleBurst kBoltSplashBurst = {
    kBoltSplash, Fixed(0), Fixed(0),
    {Rand(160, 320), Rand(2, 10), Rand(600, 400), RandDown(-32, 32), Rand(0, 180), Rand(400, 200), Fixed(0)}, 1};
// Born around an origin given in hundredths of a pixel; the amount starts at 128..256 and the
// scale at 2..16 hundredths, with a scale step of 0.
constexpr ParticleBurst kBoltSparkBurst = {
    kBoltSparks, RandDown(60, 120), RandDown(40, 80),
    {RandDown(400, 800), RandDown(-400, 1400), Rand(128, 128), Rand(2, 14), Fixed(0), Rand(0, 359), Fixed(0)}};

// Linear search that returns nullptr for any id not in kBolts; AnimateBolt checks for that before
// each use.
const BoltLook* FindBolt(int id)
{
    for (const BoltLook& b : kBolts) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

// ---- the storm

struct StormLook {
    int id;
    // Slot 0 holds the orbiting pieces; each swirl record rolls its own slot, 1 or 2, into word 8.
    const char* pictures[3];  // orbiting pieces, two swirls
    const char* sound;
};

// AnimateStorm loads these on frame 1 for every row; an id not listed animates with nothing loaded
// here.
constexpr StormLook kStorms[] = {
    {20005, {"img1/Spell/109.png", "img1/Spell/120.png", "img1/Spell/121.png"}, "bgm1/SE/Spell/20005.wav"},
    {20011, {"img1/Spell/179.png", "img1/Spell/180.png", "img1/Spell/181.png"}, "bgm1/SE/Spell/20011.wav"},
    {20013, {"img1/Spell/182.png", "img1/Spell/183.png", "img1/Spell/184.png"}, "bgm1/SE/Spell/20013.wav"},
    {20015, {"img1/Spell/185.png", "img1/Spell/181.png", "img1/Spell/186.png"}, "bgm1/SE/Spell/20015.wav"},
    {20017, {"img1/Spell/109.png", "img1/Spell/120.png", "img1/Spell/121.png"}, "bgm1/SE/Spell/20017.wav"},
    {20019, {"img1/Spell/187.png", "img1/Spell/188.png", "img1/Spell/180.png"}, "bgm1/SE/Spell/20019.wav"},
    {20021, {"img1/Spell/189.png", "img1/Spell/121.png", "img1/Spell/190.png"}, "bgm1/SE/Spell/20021.wav"},
    {20023, {"img1/Spell/191.png", "img1/Spell/192.png", "img1/Spell/188.png"}, "bgm1/SE/Spell/20023.wav"},
    {20025, {"img1/Spell/193.png", "img1/Spell/194.png", "img1/Spell/184.png"}, "bgm1/SE/Spell/20025.wav"},
};

constexpr ParticleGroup kStormSwirl = {0, 99};      // whole pixels; 3 scale, 4 its step, 5 angle, 6 spin, 7 amount, 8 image
constexpr ParticleGroup kStormPieces = {300, 599};  // 1, 2 orbit centre; 3 radius, 4 orbit angle, 5, 6 scales, 7 angle, 8 orbit step

// Word 8 rolls Rand(1, 1), so each swirl takes picture slot 1 or 2; its scale starts at 1
// hundredth and grows 30..50 hundredths a frame, and its amount starts at 0..64.
constexpr ParticleBurst kStormSwirlBurst = {
    kStormSwirl, Fixed(0), Fixed(0),
    {Fixed(1), Rand(30, 20), Rand(0, 359), RandDown(4, 8), Rand(0, 64), Rand(1, 1), Fixed(0)}, 1};
// The radius starts at 8000..24000 hundredths (80..240 px) and the orbit step at 4..8 degrees a
// frame; each of the two scales rolls 6..66 hundredths.
constexpr ParticleBurst kStormPieceBurst = {
    kStormPieces, Fixed(0), RandDown(0, 100),
    {Rand(8000, 16000), Rand(0, 359), Rand(6, 60), Rand(6, 60), Rand(0, 359), Rand(4, 4), Fixed(0)}};

// The same lookup as FindBolt, over kStorms.
const StormLook* FindStorm(int id)
{
    for (const StormLook& s : kStorms) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

}  // namespace

// Each call draws one frame in a fixed order: veil, pictures, bow, ring, splash, sparks, bolt,
// then flash, shake and sound. When BeginFrame refuses the frame (total 70), it reports done;
// otherwise it returns ImpactReached for the impact at frame 26.
int AnimateBolt(CSpell& s, int f)
{
    const BoltLook* look = FindBolt(s.id);
    if (!s.BeginFrame(f, 70, 26)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 128);
    if (look && f == look->loadFrame) {
        s.LoadSpellImages(look->pictures);
        s.LoadSpellSound(0, look->sound);
    }
    // The bow's strength rises 9 a frame to 171 at frame 19 (Min caps it at 180 when a system is
    // present). It then follows 260 - 4f, which is 180 at frame 20 and reaches 0 at frame 65.
    const int bow = f < 20 ? (s.system ? s.system->Min(180, 9 * f) : 9 * f) : 260 - 4 * f;
    const bool alphaBow = look && look->alphaBow;
    s.SetBlend(alphaBow ? kBlendAlpha : kBlendAdd, bow);
    // The bow lies at -1.2217303 radians, which is -70 degrees, the heading the bolt flies along
    // (w[4] = -70); it thickens by 0.04 a frame.
    for (int k = 0; k < (alphaBow ? 3 : 1); k++) s.DrawStretched(tx, ty, 2.0, 0.4 + 0.04 * f, -1.2217303, 0);
    // From frame 20 a flat ring widens from 3.2 by 0.025 a frame; its strength, 395 - 7f, is 255
    // at frame 20 and drops below zero after frame 56. It is drawn twice to double the added
    // light.
    if (f >= 20) {
        const double scale = 3.2 + 0.025 * (f - 20);
        s.SetBlend(kBlendAdd, 395 - 7 * f);
        s.DrawStretched(tx, ty, scale, scale / 3, 0, 3);
        s.DrawStretched(tx, ty, scale, scale / 3, 0, 3);
    }
    // The splash works in whole pixels and its draw reads words 1 and 2 undivided, while the
    // sparks and the bolt take the origin times 100.
    if (f == 20) s.SpawnParticles(kBoltSplashBurst, 40, tx, ty);
    for (SkillParticle p : s.Live(kBoltSplash)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawStretched(p[1], p[2], p[3] / 1000.0, p[5] / 1000.0, Degrees(p[7]), 2);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= 14;
        // A record is freed once its y scale turns negative (its step can be negative) or its
        // amount does; an amount of 400 is gone after 29 frames of -14.
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
    if (f == 20) s.SpawnParticles(kBoltSparkBurst, 40, tx * 100, ty * 100);
    // Sparks are never freed here; they fade 4 a frame, and integer division keeps 100/103 of the
    // x speed and 100/108 of the y speed each frame, so 800 across becomes 776, then 753.
    for (SkillParticle p : s.Live(kBoltSparks)) {
        s.SetBlend(kBlendAdd, p[5]);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[8]), 4);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[6] += p[7];
        p[5] -= 4;
        p[3] = p[3] * 100 / 103;
        p[4] = p[4] * 100 / 108;
    }
    if (f == 20) {
        // SpawnParticle yields null when no record of the group is free, and then no bolt is
        // drawn.
        if (int32_t* w = s.SpawnParticle(kBoltShot)) {
            w[1] = tx * 100;
            w[2] = ty * 100;
            // A distance of 60000 hundredths with a step of -6000 is 600 px shrinking by 60 a
            // frame; it reaches 0 at frame 30 and is negative, on the target's far side,
            // afterwards.
            w[3] = 60000;
            w[4] = -70;
            w[5] = -6000;
        }
    }
    // The bolt comes in from 600 pixels up and to the right, crosses the target at frame 30
    // and flies on; it is never freed.
    for (SkillParticle p : s.Live(kBoltShot)) {
        const double angle = Degrees(p[4]);
        s.SetBlend(kBlendAdd, 255);
        s.DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, 2.0, 0.66, angle, 1);
        p[0]++;
        p[3] += p[5];
    }
    // The flash's strength goes from 80 at frame 20 down to 8 at frame 29; the shake, (45 - f) /
    // 2, goes from 12 at frame 20 to 3 at frame 39.
    s.FlashScreen(f, 20, 29, 240 - 8 * f);
    s.ShakeScreen(f, 20, 39, (45 - f) / 2);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// Follows the same frame steps as AnimateBolt, with a 70-frame total and the impact at 30; the
// pictures load on frame 1 for every member.
int AnimateStorm(CSpell& s, int f)
{
    const StormLook* look = FindStorm(s.id);
    if (!s.BeginFrame(f, 70, 30)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 140);
    if (look && f == 1) {
        s.LoadSpellImages(look->pictures);
        s.LoadSpellSound(0, look->sound);
    }
    // The swirl turns around the screen centre, not around a unit.
    if (f <= 28 && f % 2 == 0) s.SpawnParticles(kStormSwirlBurst, 1, 400, 300);
    // Swirls spawn on even frames up to 28 and are never freed here; each grows and spins by its
    // own steps and brightens by 1 a frame.
    for (SkillParticle p : s.Live(kStormSwirl)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawSteady(400, 300, p[3] / 100.0, Degrees(p[5]), p[8]);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[7] += 1;
    }
    // Four pieces a frame on frames 8..37 make 120 records, within the 300 of kStormPieces; each
    // orbits its own birth point.
    if (InFrames(f, 8, 37)) s.SpawnParticles(kStormPieceBurst, 4, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(kStormPieces)) {
        const double angle = Degrees(p[4]);
        s.SetBlend(kBlendAdd, 255);
        s.DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 100.0, p[6] / 100.0,
                        Degrees(p[7]), 0);
        p[0]++;
        // The radius grows by a twenty-fifth each frame in integer arithmetic, so 8000 roughly
        // doubles after 18 frames.
        p[3] = p[3] * 104 / 100;
        p[4] += p[8];
    }
    // The shake ramps as f / 2 up to 9 at frame 19 and holds 10 through frame 39. It then falls as
    // (60 - f) / 2, from 10 at frame 40 to 0 at frame 59, and stays 0.
    int shake = 0;
    if (f <= 19) {
        shake = f / 2;
    } else if (f <= 39) {
        shake = 10;
    } else if (f <= 59) {
        shake = (60 - f) / 2;
    }
    s.SetShake(shake);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

void StepMist(CSpell& s, int f, const MistLook& look)
{
    // Births come on each frame up to 29, look.perFrame at a time, at x 0 and the target's row in
    // hundredths, placed by the burst's rolls; records are moved but never freed here.
    if (f <= 29) s.SpawnParticles(look.burst, look.perFrame, 0, s.GetTargetScreenY() * 100);
    for (SkillParticle p : s.Live(look.burst.group)) {
        // Without a secondStrength function the alpha picture takes half the record's strength.
        const int second = look.secondStrength ? look.secondStrength(p[6]) : p[6] / 2;
        // secondUnder only decides whether the alpha picture goes before or after the added one;
        // the added picture is always drawn larger, w5 / 90 against w5 / 140.
        if (look.secondUnder) {
            s.SetBlend(kBlendAlpha, second);
            s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 140.0, Degrees(p[9]), look.secondImage);
        }
        s.SetBlend(kBlendAdd, look.firstStrength(p[6]));
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 90.0, Degrees(p[9]), look.firstImage);
        if (!look.secondUnder) {
            s.SetBlend(kBlendAlpha, second);
            s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 140.0, Degrees(p[9]), look.secondImage);
        }
        p[0]++;
        // Moves along heading w4 by speed w3, then keeps 95 % of the speed, so 1000 becomes 950,
        // then 902, then 856.
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 95 / 100;
        // Word 8 is the phase: while it is 0 the strength rises by w7 a frame, and it becomes 1
        // once the strength reaches 90, after which the strength falls by half of w7. The test
        // runs after the add, so the fall starts next frame; with w7 of 10, starting from 0, the
        // strength climbs to 90, then drops 5 a frame.
        if (p[8] == 0) {
            p[6] += p[7];
        } else {
            p[6] -= p[7] / 2;
        }
        if (p[8] == 0 && p[6] >= 90) p[8] = 1;
    }
}

int AnimateMist(CSpell& s, int f, const MistLook& look, const char* const (&pictures)[2], const char* sound)
{
    if (!s.BeginFrame(f, 78, 34)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 1) {
        s.LoadSpellImages(pictures);
        s.LoadSpellSound(0, sound);
    }
    StepMist(s, f, look);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- shards and cuts

void StepShardLayer(CSpell& s, const ParticleGroup& group, int image, double scaleUnit)
{
    // Each live shard is drawn unrotated at its strength, then StepShard advances it; nothing is
    // freed here.
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / scaleUnit, 0, image);
        StepShard(p);
    }
}

// When spawn is true, one cut is born at the target's point, in hundredths, before the loop, so it
// is drawn on its birth frame.
void StepOrbitCuts(CSpell& s, bool spawn, const ParticleBurst& cut, int image)
{
    if (spawn) s.SpawnParticles(cut, 1, s.GetTargetScreenX() * 100, s.GetTargetScreenY() * 100);
    for (SkillParticle p : s.Live(cut.group)) {
        // Only the x scale changes: radius and bearing stay fixed, so a cut stays in place while
        // it narrows from 100 to 83, 69 and 57 hundredths; none is freed here.
        const double bearing = Degrees(p[4]);
        s.SetBlend(kBlendAdd, 255);
        s.DrawStretched(OrbitX(p[1], p[3], bearing) / 100, OrbitY(p[2], p[3], bearing) / 100, p[6] / 100.0,
                        p[7] / 100.0, bearing, image);
        p[0]++;
        p[6] = p[6] * 100 / 120;
    }
}

// ---- the vortex

namespace {

struct VortexLook {
    int id;
    // Loaded into slots 1..4, leaving slot 0 unused. The burst draws slot 1, each swirl rolls slot
    // 2 or 3 into word 8, and the waves draw slot 4.
    const char* pictures[4];  // slots 1..4: burst, two swirls, ring waves
};

// Both vortices play the fire one's sound.
constexpr VortexLook kVortices[] = {
    {20132, {"img1/Spell/053.png", "img1/Spell/180.png", "img1/Spell/186.png", "img2/Spell/320.png"}},
    {20133, {"img1/Spell/057.png", "img1/Spell/184.png", "img1/Spell/183.png", "img2/Spell/321.png"}},
};

constexpr ParticleGroup kVortexSwirl = {0, 99};        // whole pixels; 3 scale, 4 its step, 5 angle, 6 spin, 7 amount, 8 image
constexpr ParticleGroup kVortexBurst = {1000, 1999};   // 3 heading, 4 speed, 5 scale (thousandths), 6 its step, 7 angle, 8 amount, 9 turn
constexpr ParticleGroup kVortexWaves = {2000, 2099};   // whole pixels; 3 scale, 4 its step, 5 angle, 6 spin, 7 amount

// A wave starts at 1 hundredth of scale and grows 30..45 a frame without spinning; its strength
// starts at 80..120 and loses 8 a frame, so it fades within 15 frames.
constexpr ParticleBurst kVortexWaveBurst = {
    kVortexWaves, Fixed(0), Fixed(0),
    {Fixed(1), Rand(30, 15), Rand(0, 359), Fixed(0), Rand(80, 40), Fixed(0), Fixed(0)}, 1};
// A swirl's strength starts at 0..32 and rises 3 a frame.
constexpr ParticleBurst kVortexSwirlBurst = {
    kVortexSwirl, Fixed(0), Fixed(0),
    {Fixed(1), Rand(30, 20), Rand(0, 359), RandDown(4, 8), Rand(0, 32), Rand(2, 1), Fixed(0)}, 1};
constexpr ParticleBurst kVortexBurstBurst = {
    kVortexBurst, RandDown(460, 120), RandDown(360, 120),
    {Rand(0, 359), Rand(400, 1200), Fixed(6), Rand(2, 12), Rand(0, 359), Rand(0, 255), RandDown(4, 8)}};

}  // namespace

int AnimateVortex(CSpell& s, int f)
{
    // Frame total 70, impact at 30. On frame 1 only the row whose id matches s.id loads its
    // pictures, so an unlisted id loads just the sound.
    if (!s.BeginFrame(f, 70, 30)) return kAnimateDone;
    s.DarkenScreen(f, 140);
    if (f == 1) {
        for (const VortexLook& look : kVortices) {
            if (look.id != s.id) continue;
            for (int k = 0; k < 4; k++) s.LoadSpellImage(k + 1, look.pictures[k]);
        }
        s.LoadSpellSound(0, "bgm2/SE/Spell/20132.wav");
    }
    // Waves and swirl turn around the screen centre, not around a unit.
    if (f <= 38 && f % 2 == 0) s.SpawnParticles(kVortexWaveBurst, 1, 400, 300);
    for (SkillParticle p : s.Live(kVortexWaves)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawSteady(400, 300, p[3] / 100.0, Degrees(p[5]), 4);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[7] -= 8;
    }
    if (f <= 38 && f % 2 == 0) s.SpawnParticles(kVortexSwirlBurst, 1, 400, 300);
    for (SkillParticle p : s.Live(kVortexSwirl)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawSteady(400, 300, p[3] / 100.0, Degrees(p[5]), p[8]);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[7] += 3;
    }
    // The burst pieces speed up every frame as they fly out.
    if (f <= 34) s.SpawnParticles(kVortexBurstBurst, 20, 0, 0);
    for (SkillParticle p : s.Live(kVortexBurst)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 1000.0, Degrees(p[7]), 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
        p[7] += 4;
        p[3] += p[9];
        // The speed keeps 100/94 of itself, rising 400, 425, 452, and the heading turns by word 9
        // each frame.
        p[4] = p[4] * 100 / 94;
    }
    // The shake rises with f up to 19, is 20 at frame 20, loses one every three frames down to 6
    // at frame 64, then stops.
    int shake = 0;
    if (f <= 19) {
        shake = f;
    } else if (f <= 64) {
        shake = 20 - (f - 20) / 3;
    }
    s.SetShake(shake);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- the sting

int AnimateSting(CSpell& s, int f, const StingLook& look)
{
    // Pi / 2 radians, so both needle pictures point straight down.
    static constexpr double kDown = 1.5707961;
    if (!s.BeginFrame(f, 64, 26)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 128);
    if (f == 1) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
    }
    // On frames 7..16 the strength 510 - 30f falls from 300 to 30. The needle descends at 10 px a
    // frame, from 300 to 210 px above the target, while its trail drops 35 px a frame, from 420 to
    // 105 above.
    if (InFrames(f, 7, 16)) {
        s.SetBlend(kBlendAdd, 510 - 30 * f);
        s.DrawRotated(tx, ty + 10 * f - 370, look.needleScale, kDown, 0);
        s.DrawRotated(tx, ty + 10 * f - 370, look.needleScale, kDown, 0);
        s.SetBlend(kBlendAdd, 510 - 30 * f);
        s.DrawRotated(tx, ty + 35 * f - 665, 0.5, kDown, 1);
    }
    // The same widening ring as the bolt's, drawn from slot 2 instead.
    if (f >= 20) {
        const double scale = 3.2 + 0.025 * (f - 20);
        s.SetBlend(kBlendAdd, 395 - 7 * f);
        s.DrawStretched(tx, ty, scale, scale / 3, 0, 2);
        s.DrawStretched(tx, ty, scale, scale / 3, 0, 2);
    }
    // The splash matches the bolt's, in whole pixels, but draws from slot 3; it is freed by the
    // same test.
    if (f == 20) s.SpawnParticles(look.splash, 40, tx, ty);
    for (SkillParticle p : s.Live(look.splash.group)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawStretched(p[1], p[2], p[3] / 1000.0, p[5] / 1000.0, Degrees(p[7]), 3);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= 14;
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
    // Every droplet record starts at once, whether it was free or not.
    const ParticleGroup& drops = look.droplets.group;
    if (f == 20) {
        for (SkillParticle p : s.Live(drops)) p[0] = 0;
        // The count is the pool's size, last - first + 1, so each record of the group is reborn on
        // frame 20.
        s.SpawnParticles(look.droplets, drops.last - drops.first + 1, tx * 100, ty * 100);
    }
    for (SkillParticle p : s.Live(drops)) {
        // AddSprite takes word 6 as the strength and w5 / 100 as the scale. Each frame the y speed
        // loses look.dropletFall and the strength loses look.dropletFade; none is freed here.
        s.AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 4);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[4] -= look.dropletFall;
        p[6] -= look.dropletFade;
    }
    s.FlashScreen(f, 20, 29, 240 - 8 * f);
    s.ShakeScreen(f, 20, 39, (45 - f) / 2);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- the rising motes

void StepRisingMotes(CSpell& s, int f, const ParticleGroup& pool, int image)
{
    // One mote a frame on frames 0..39, placed -70..70 px across and -140..60 px down from the
    // target, moving 2400..4800 thousandths of a pixel a frame at 1000..2500 thousandths of scale.
    const MoteBirth motes = {pool, 0, 39, 1, Rand(-70, 140), Rand(-140, 200), Rand(2400, 2400), Rand(1000, 1500)};
    SpawnMotes(s, f, motes, s.GetTargetScreenX(), s.GetTargetScreenY());
    StepMotes(s, pool, image);
}

// The picture and the sound load on frame 0; the motes use records 0..199 and slot 0.
int AnimateRisingMotes(CSpell& s, int f, const char* picture)
{
    if (!s.BeginFrame(f, 70, 30)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImage(0, picture);
        s.LoadSpellSound(0, "bgm1/SE/Spell/20029.wav");
    }
    StepRisingMotes(s, f, {0, 199}, 0);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// DrainTargetDamage treats a positive pending change as damage, so lowering it heals: max HP 1200
// at 25 percent takes 300 off. Nothing happens when the actor slot holds no unit.
void HealCasterByPercent(CSpell& s, int64_t percent)
{
    const int slot = s.battle->actorSlot;
    const CUnit* caster = s.battle->GetUnit(slot);
    if (!caster) return;
    s.battle->pendingHp[slot] -= caster->stats[StatMaxHp] * percent / 100;
}

// ---- the rising beams

namespace {

// A beam's height more than doubles every frame; held here it already spans the screen many
// times over from any point of it, and a taller one would only overflow.
constexpr int64_t kBeamHeightCap = 2000000;

}  // namespace

// Beams are born at x 0..800 on the line y 300 with no y speed of their own; word 7's drift moves
// them each frame, while the width in word 4 loses 4 thousandths and the strength loses 10.
void StepRisingBeams(CSpell& s, int f, const ParticleGroup& beams, int image)
{
    // 3 y speed, 4 x scale, 5 y scale, 6 amount, 7 drift
    const ParticleBurst beam = {
        beams, Rand(0, 800), Fixed(300),
        {Fixed(0), Rand(60, 80), Fixed(10000), Rand(100, 300), RandDown(160, 320), Fixed(0), Fixed(0)}};
    // One beam on each even frame up to 50, 26 in all. Each is freed once its width turns
    // negative: one born 60 wide lasts 16 frames, one born 140 wide lasts 36.
    if (f <= 50 && f % 2 == 0) s.SpawnParticles(beam, 1, 0, 0);
    for (SkillParticle p : s.Live(beams)) {
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, image);
        p[0]++;
        p[2] += p[3];
        p[4] -= 4;
        p[6] -= 10;
        // The height adds 100/94 of itself each frame, a factor of about 2.06, so 10000 passes the
        // cap within eight frames and is held there.
        p[5] = HoldGrowth(p[5] + int64_t(p[5]) * 100 / 94, kBeamHeightCap);
        p[2] += p[7];
        if (p[4] < 0) p[0] = 0;
    }
}

int AnimateRisingBeams(CSpell& s, int f)
{
    // Frame total 66, impact at 36; the beams use records 1200..1499 and slot 0, and the screen
    // shakes at 10 on frames 0..49.
    if (!s.BeginFrame(f, 66, 36)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImage(0, "img1/Spell/053.png");
        s.LoadSpellSound(0, "bgm1/SE/Spell/20043.wav");
    }
    StepRisingBeams(s, f, {1200, 1499}, 0);
    s.ShakeScreen(f, 0, 49, 10);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- the frost burst

int AnimateFrostBurst(CSpell& s, int f)
{
    static constexpr ParticleGroup kPuffs = {0, 99};     // 3 scale (hundredths), 4 growth, 5 amount
    static constexpr ParticleGroup kGlints = {100, 199};  // 1, 2 centre; 3 radius, 4 bearing, 5 scale, 6 shrink, 7, 8 amount
    static constexpr ParticleGroup kSparks = {1000, 1099};  // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount
    // Puffs roll around the target and start at 50..100 hundredths of scale, growing 5 a frame.
    // Their strength starts at 300 and loses 20 a frame, so each is freed after 16 frames.
    static constexpr ParticleBurst kPuff = {
        kPuffs, RandDown(120, 240), RandDown(90, 240), {Rand(50, 50), Fixed(5), Fixed(300), Fixed(0), Fixed(0), Fixed(0), Fixed(0)}};
    // Glints start 200..400 px out, with a scale of 300..700 thousandths and a strength of 1 that
    // rises 6 a frame. Word 8 holds 120..180, the strength each glint takes at frame 29.
    static constexpr ParticleBurst kGlint = {
        kGlints, Fixed(0), Fixed(0),
        {Rand(20000, 20000), Rand(0, 359), Rand(300, 400), Rand(2, 4), Fixed(1), Rand(120, 60), Fixed(0)}};
    // Sparks leave at 20..60 px a frame and keep 100/120 of their speed each frame. They are drawn
    // at half their 300..500 strength, which loses 15 a frame; none is freed.
    static constexpr ParticleBurst kSpark = {
        kSparks, RandDown(30, 60), RandDown(30, 60),
        {Rand(0, 359), Rand(2000, 4000), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)}};
    if (!s.BeginFrame(f, 65, 25)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImage(1, "img1/Spell/062.png");
        s.LoadSpellImage(2, "img1/Spell/060.png");
        s.LoadSpellImage(3, "img1/Spell/057.png");
        s.LoadSpellImage(4, "img1/Spell/182.png");
        s.LoadSpellSound(0, "bgm1/SE/Spell/20050.wav");
    }
    // Puffs come on frames 0, 3, ..., 18, seven in all.
    if (f <= 20 && f % 3 == 0) s.SpawnParticles(kPuff, 1, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(kPuffs)) {
        s.SetBlend(kBlendAdd, p[5]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[3] / 100.0, 0, 1);
        p[0]++;
        p[3] += p[4];
        p[5] -= 20;
        if (p[5] < 0) p[0] = 0;
    }
    // The glints close on the target and stop, unseen, where the blast begins.
    if (f <= 19) s.SpawnParticles(kGlint, 1, tx * 100, ty * 100);
    if (f < 35) {
        for (SkillParticle p : s.Live(kGlints)) {
            const double bearing = Degrees(p[4]);
            s.SetBlend(kBlendAdd, p[7]);
            s.DrawRotated(OrbitX(p[1], p[3], bearing) / 100, OrbitY(p[2], p[3], bearing) / 100, p[5] / 1000.0, 0, 3);
            p[0]++;
            // Radius and scale both keep 100 / (100 + w6) each frame: with w6 of 2, a radius of
            // 20000 becomes 19607, then 19222.
            p[3] = p[3] * 100 / (p[6] + 100);
            p[5] = p[5] * 100 / (p[6] + 100);
            p[7] += 6;
            if (f == 29) p[7] = p[8];
        }
    }
    if (f == 25) s.SpawnParticles(kSpark, 50, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(kSparks)) {
        s.SetBlend(kBlendAdd, p[7] / 2);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 4);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 120;
        p[7] -= 15;
    }
    // On frames 10..24, k runs 0..14, and both glows sit 40 px above the target. The inner glow
    // brightens 12 a step to 168 while growing from 1.5 to 2.62; the outer one brightens 6 a step
    // while closing from scale 20 to 6.
    if (InFrames(f, 10, 24)) {
        const int k = f - 10;
        s.SetBlend(kBlendAdd, 12 * k);
        s.DrawRotated(tx, ty - 40, 1.5 + 0.08 * k, 0, 2);
        s.SetBlend(kBlendAdd, 6 * k);
        s.DrawRotated(tx, ty - 40, 20 - k, 0, 1);
    }
    // From frame 25 the blast's strength, 550 - 10f, starts at 300 and drops below zero after
    // frame 55; its scale grows by 0.04 a frame from 3.2.
    if (f >= 25) {
        s.SetBlend(kBlendAdd, 550 - 10 * f);
        s.DrawRotated(tx, ty - 40, 3.2 + 0.04 * (f - 25), 0, 1);
    }
    // The shake is 4 through frame 14. From frame 25 to 44 it is (135 - 3f) / 2, which is 30 at
    // frame 25 and 1 at frame 44; frames 15..24 fall in neither window.
    if (f <= 14) {
        s.SetShake(4);
    } else {
        s.ShakeScreen(f, 25, 44, (135 - 3 * f) / 2);
    }
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- flying pieces and fangs

void StepFlyingPieces(CSpell& s, const ParticleGroup& group, int image, int slowdown, int fade)
{
    // Nothing is freed here; with a slowdown of 120, a speed of 1000 becomes 833, then 694.
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), image);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / slowdown;
        p[7] -= fade;
    }
}

void StepFangs(CSpell& s, int f, const FangLook& look)
{
    // Two fangs are born on frame 0, one at firstDirection and one 180 degrees further round; a
    // full pool yields fewer.
    if (f == 0) {
        const int tx = s.GetTargetScreenX();
        const int ty = s.GetTargetScreenY() - look.lift;
        for (int k = 0; k < 2; k++) {
            int32_t* w = s.SpawnParticle(look.pool);
            if (!w) break;
            // A speed of -4000 moves a fang backward along its heading, away from the point; the
            // pull of 500 a frame turns it around.
            w[3] = look.firstDirection + 180 * k;
            w[4] = -4000;
            w[5] = 500;
            w[6] = look.scale;
            w[7] = 4;
            w[8] = 0;
            // Words 1 and 2 are set after word 3 because they place the fang 100 px behind the
            // point along its heading, in hundredths.
            w[1] = static_cast<int32_t>((tx - 100 * std::cos(Degrees(w[3]))) * 100);
            w[2] = static_cast<int32_t>((ty - 100 * std::sin(Degrees(w[3]))) * 100);
        }
    }
    // They back away until frame 18, slow to a third, then close in and fade.
    for (SkillParticle p : s.Live(look.pool)) {
        // Traced from frame 0, the speed rises 500 a frame from -4000: the fangs back off on
        // frames 0..7, stand still on frame 8 and close in from frame 9. On frame 18 they move at
        // 5000, after which the speed is cut to 1666; the pull carries on through frame 19, and
        // from then on the speed keeps 100/110 each frame. The scale grows 4 a frame before frame
        // 18; the strength gains 12 a frame, reaching 240 at frame 20, then loses 5 a frame.
        s.SetBlend(kBlendAdd, p[8]);
        // Both images are turned a quarter turn back from the heading.
        s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[3] - 90), 2);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[3] - 90), 0);
        p[0]++;
        p[1] = static_cast<int32_t>(std::cos(Degrees(p[3])) * p[4] + p[1]);
        p[2] = static_cast<int32_t>(std::sin(Degrees(p[3])) * p[4] + p[2]);
        if (f < 18) p[6] += p[7];
        if (f == 18) p[4] /= 3;
        if (f < 20) {
            p[8] += 12;
            p[4] += p[5];
        } else {
            p[8] -= 5;
            p[4] = p[4] * 100 / 110;
        }
    }
}

void DrainTargetDamage(CSpell& s, int extraTenths)
{
    // Both slots must lie in 0..kBattleSlots - 1. With 500 pending on the target and extraTenths
    // 2, p is -500 and the caster's pending change becomes -500 + (-50) x 2 = -600, a heal of 600.
    // The division cuts toward zero, so 505 gives 50 a tenth, and any change already pending for
    // the caster is replaced.
    const int a = s.battle->actorSlot;
    const int b = s.battle->targetSlot;
    if (a < 0 || a >= kBattleSlots || b < 0 || b >= kBattleSlots) return;
    if (s.battle->pendingHp[b] <= 0) return;
    // Not 1: the popups show a number only over a flag of exactly 1.
    s.battle->hitFlags[a] = 100;
    const int64_t p = -s.battle->pendingHp[b];
    s.battle->pendingHp[a] = p + (p / 10) * extraTenths;
}

// ---- drops and splashes

namespace {

constexpr ParticleGroup kDrops = {0, 99};          // 3, 4 velocity, 5 scale (hundredths), 6 amount
constexpr ParticleGroup kSplashes = {1000, 1499};  // 3, 4 velocity, 5 scale, 6 growth, 7 amount, 8 angle, 9 kind

// Drops are born around the target's point with no speed, 15..30 hundredths of scale and a
// strength of 0, which rises 15 a frame.
constexpr ParticleBurst kDrop = {
    kDrops, RandDown(40, 80), RandDown(-210, 60),
    {Fixed(0), Fixed(0), Rand(15, 15), Fixed(0), Fixed(0), Fixed(0), Fixed(0)}};

void SpawnSplash(CSpell& s, int x, int y)
{
    // Does nothing when the pool is full. The x speed is 300 minus a roll of up to 600, the y
    // speed minus a roll of up to 200, the scale 20 plus up to 20, and word 9 is 1 when GetRand(1)
    // gives 0.
    int32_t* w = s.SpawnParticle(kSplashes);
    if (!w) return;
    w[1] = x;
    w[2] = y;
    w[3] = 300 - GetRand(600);
    w[4] = -GetRand(200);
    w[5] = 20 + GetRand(20);
    w[6] = 0;
    w[7] = GetRand(40);
    w[8] = GetRand(359);
    w[9] = GetRand(1) == 0 ? 1 : 0;
}

}  // namespace

int AnimateDropsAndSplashes(CSpell& s, int f, const char* const (&pictures)[2])
{
    if (!s.BeginFrame(f, 90, 50)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) {
        s.LoadSpellImages(pictures);
        // Every member plays the one sound file, named after 20099.
        s.LoadSpellSound(0, "bgm2/SE/Spell/20099.wav");
    }
    // Drops come on frames 0, 8, 16 and 24, four in all; each sets off eight splashes, so 32
    // against the 500 records of kSplashes.
    if (f <= 24 && f % 8 == 0) s.SpawnParticles(kDrop, 1, s.GetTargetScreenX() * 100, s.GetTargetScreenY() * 100);
    // A drop falls for 24 frames, then lies flattened where it landed.
    for (SkillParticle p : s.Live(kDrops)) {
        s.SetBlend(kBlendAdd, p[6]);
        // Before age 24 a drop is drawn round; from age 24 on it is drawn three times wider than
        // tall (100 / 33), lying where it stopped.
        if (p[0] < 24) {
            s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 0);
        } else {
            s.DrawStretched(p[1] / 100, p[2] / 100, p[5] / 33.0, p[5] / 100.0, 0, 0);
        }
        p[0]++;
        if (p[0] < 24) {
            p[1] += p[3];
            p[2] += p[4];
        }
        // The y speed keeps growing by 100 after landing but is applied only before age 24; the
        // strength rises 15 a frame before frame 70 and falls 50 a frame after it.
        p[4] += 100;
        p[6] += f < 70 ? 15 : -50;
        // The age is raised before this test, so the splashes come once, on the frame the drop
        // lands, at its position in hundredths.
        if (p[0] == 24) {
            for (int k = 0; k < 8; k++) SpawnSplash(s, p[1], p[2]);
        }
    }
    for (SkillParticle p : s.Live(kSplashes)) {
        // Kind 1 splashes are drawn at two thirds of their strength. Each splash's strength rises
        // 3 a frame until age 20 and then falls, and its y speed loses 16 a frame.
        s.SetBlend(kBlendAdd, p[9] == 0 ? p[7] : p[7] * 2 / 3);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[8]), 1);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[5] += p[6];
        p[4] -= 16;
        p[7] += p[0] < 20 ? 3 : -3;
    }
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

// ---- the white wash

int AnimateWhiteWash(CSpell& s, int f, int seriesFigure)
{
    // Frame total 90, impact at 60; no pictures are loaded.
    if (!s.BeginFrame(f, 90, 60)) return kAnimateDone;
    s.DarkenScreen(f, 160);
    if (f == 0) s.LoadSpellSound(0, "bgm1/SE/Spell/20087.wav");
    // The caster changes picture only on frame 60, only with a positive figure and only when the
    // actor slot holds a unit.
    if (f == 60 && seriesFigure > 0) {
        if (CUnit* caster = s.battle->GetUnit(s.battle->actorSlot)) caster->SwapToSeriesPicture(seriesFigure);
    }
    // The white wash rises 5 a frame to 295 at frame 59, then runs from 300 at frame 60 down to 10
    // at frame 89.
    s.FlashScreen(f, 0, 59, 5 * f);
    s.FlashScreen(f, 60, 89, 300 - 10 * (f - 60));
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
