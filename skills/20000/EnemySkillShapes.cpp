// The bodies several enemy skills share: the bolt, the storm, the vortex, the mist, the sting and
// the rising motes.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

// ---- the bolt

struct BoltLook {
    int id;
    const char* pictures[5];  // bow, bolt, splash, ring, sparks
    const char* sound;
    int loadFrame;
    bool alphaBow;  // the bow drawn three times under alpha blend instead of once added
};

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

constexpr ParticleGroup kBoltShot = {0, 99};        // 3 distance, 4 direction, 5 distance step
constexpr ParticleGroup kBoltSplash = {100, 199};   // whole pixels; 3 x scale, 4 its step, 5 y scale, 6 its step, 7 angle, 8 amount
constexpr ParticleGroup kBoltSparks = {200, 299};   // 3, 4 speed, 5 amount, 6 scale, 7 its step, 8 angle

constexpr ParticleBurst kBoltSplashBurst = {
    kBoltSplash, Fixed(0), Fixed(0),
    {Rand(160, 320), Rand(2, 10), Rand(600, 400), RandDown(-32, 32), Rand(0, 180), Rand(400, 200), Fixed(0)}, 1};
constexpr ParticleBurst kBoltSparkBurst = {
    kBoltSparks, RandDown(60, 120), RandDown(40, 80),
    {RandDown(400, 800), RandDown(-400, 1400), Rand(128, 128), Rand(2, 14), Fixed(0), Rand(0, 359), Fixed(0)}};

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
    const char* pictures[3];  // orbiting pieces, two swirls
    const char* sound;
};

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

constexpr ParticleBurst kStormSwirlBurst = {
    kStormSwirl, Fixed(0), Fixed(0),
    {Fixed(1), Rand(30, 20), Rand(0, 359), RandDown(4, 8), Rand(0, 64), Rand(1, 1), Fixed(0)}, 1};
constexpr ParticleBurst kStormPieceBurst = {
    kStormPieces, Fixed(0), RandDown(0, 100),
    {Rand(8000, 16000), Rand(0, 359), Rand(6, 60), Rand(6, 60), Rand(0, 359), Rand(4, 4), Fixed(0)}};

const StormLook* FindStorm(int id)
{
    for (const StormLook& s : kStorms) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

}  // namespace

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
    const int bow = f < 20 ? (s.system ? s.system->Min(180, 9 * f) : 9 * f) : 260 - 4 * f;
    const bool alphaBow = look && look->alphaBow;
    s.SetBlend(alphaBow ? kBlendAlpha : kBlendAdd, bow);
    for (int k = 0; k < (alphaBow ? 3 : 1); k++) s.DrawStretched(tx, ty, 2.0, 0.4 + 0.04 * f, -1.2217303, 0);
    if (f >= 20) {
        const double scale = 3.2 + 0.025 * (f - 20);
        s.SetBlend(kBlendAdd, 395 - 7 * f);
        s.DrawStretched(tx, ty, scale, scale / 3, 0, 3);
        s.DrawStretched(tx, ty, scale, scale / 3, 0, 3);
    }
    if (f == 20) s.SpawnParticles(kBoltSplashBurst, 40, tx, ty);
    for (SkillParticle p : s.Live(kBoltSplash)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawStretched(p[1], p[2], p[3] / 1000.0, p[5] / 1000.0, Degrees(p[7]), 2);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= 14;
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
    if (f == 20) s.SpawnParticles(kBoltSparkBurst, 40, tx * 100, ty * 100);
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
        if (int32_t* w = s.SpawnParticle(kBoltShot)) {
            w[1] = tx * 100;
            w[2] = ty * 100;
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
    s.FlashScreen(f, 20, 29, 240 - 8 * f);
    s.ShakeScreen(f, 20, 39, (45 - f) / 2);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}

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
    for (SkillParticle p : s.Live(kStormSwirl)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawSteady(400, 300, p[3] / 100.0, Degrees(p[5]), p[8]);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[7] += 1;
    }
    if (InFrames(f, 8, 37)) s.SpawnParticles(kStormPieceBurst, 4, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(kStormPieces)) {
        const double angle = Degrees(p[4]);
        s.SetBlend(kBlendAdd, 255);
        s.DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 100.0, p[6] / 100.0,
                        Degrees(p[7]), 0);
        p[0]++;
        p[3] = p[3] * 104 / 100;
        p[4] += p[8];
    }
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
    if (f <= 29) s.SpawnParticles(look.burst, look.perFrame, 0, s.GetTargetScreenY() * 100);
    for (SkillParticle p : s.Live(look.burst.group)) {
        const int second = look.secondStrength ? look.secondStrength(p[6]) : p[6] / 2;
        if (look.secondUnder) {
            s.SetBlend(kBlendAlpha, second);
            s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 140.0, Degrees(p[9]), look.firstImage + 1);
        }
        s.SetBlend(kBlendAdd, look.firstStrength(p[6]));
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 90.0, Degrees(p[9]), look.firstImage);
        if (!look.secondUnder) {
            s.SetBlend(kBlendAlpha, second);
            s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 140.0, Degrees(p[9]), look.firstImage + 1);
        }
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 95 / 100;
        if (p[8] == 0) {
            p[6] += p[7];
        } else {
            p[6] -= p[7] / 2;
        }
        if (p[8] == 0 && p[6] >= 90) p[8] = 1;
    }
}

// ---- the vortex

namespace {

struct VortexLook {
    int id;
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

constexpr ParticleBurst kVortexWaveBurst = {
    kVortexWaves, Fixed(0), Fixed(0),
    {Fixed(1), Rand(30, 15), Rand(0, 359), Fixed(0), Rand(80, 40), Fixed(0), Fixed(0)}, 1};
constexpr ParticleBurst kVortexSwirlBurst = {
    kVortexSwirl, Fixed(0), Fixed(0),
    {Fixed(1), Rand(30, 20), Rand(0, 359), RandDown(4, 8), Rand(0, 32), Rand(2, 1), Fixed(0)}, 1};
constexpr ParticleBurst kVortexBurstBurst = {
    kVortexBurst, RandDown(460, 120), RandDown(360, 120),
    {Rand(0, 359), Rand(400, 1200), Fixed(6), Rand(2, 12), Rand(0, 359), Rand(0, 255), RandDown(4, 8)}};

}  // namespace

int AnimateVortex(CSpell& s, int f)
{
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
        p[4] = p[4] * 100 / 94;
    }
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
    static constexpr double kDown = 1.5707961;
    if (!s.BeginFrame(f, 64, 26)) return kAnimateDone;
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    s.DarkenScreen(f, 128);
    if (f == 1) {
        s.LoadSpellImages({"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png", "img1/Spell/113.png",
                           "img1/Spell/075.png"});
        s.LoadSpellSound(0, look.sound);
    }
    if (InFrames(f, 7, 16)) {
        s.SetBlend(kBlendAdd, 510 - 30 * f);
        s.DrawRotated(tx, ty + 10 * f - 370, 1.5, kDown, 0);
        s.DrawRotated(tx, ty + 10 * f - 370, 1.5, kDown, 0);
        s.SetBlend(kBlendAdd, 510 - 30 * f);
        s.DrawRotated(tx, ty + 35 * f - 665, 0.5, kDown, 1);
    }
    if (f >= 20) {
        const double scale = 3.2 + 0.025 * (f - 20);
        s.SetBlend(kBlendAdd, 395 - 7 * f);
        s.DrawStretched(tx, ty, scale, scale / 3, 0, 2);
        s.DrawStretched(tx, ty, scale, scale / 3, 0, 2);
    }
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
    // Every droplet record starts at once; none is live before.
    const ParticleGroup& drops = look.droplets.group;
    if (f == 20) s.SpawnParticles(look.droplets, drops.last - drops.first + 1, tx * 100, ty * 100);
    for (SkillParticle p : s.Live(drops)) {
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
    const MoteBirth motes = {pool, 0, 39, 1, Rand(-70, 140), Rand(-140, 200), Rand(2400, 2400), Rand(1000, 1500)};
    SpawnMotes(s, f, motes, s.GetTargetScreenX(), s.GetTargetScreenY());
    StepMotes(s, pool, image);
}
