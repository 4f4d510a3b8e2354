// A very heavy physical blow on one foe that costs the caster its turn: bursts fly out and
// fall back while rings close in and a charge builds, then the blow lands in rays and a ring.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kBursts = {0, 499};  // 3 radius, 4 direction (degrees), 5 radius step, 6 scale, 7 amount
constexpr ParticleGroup kDust = {500, 999};
constexpr ParticleGroup kRings = {1000, 1499};  // pixels: 3 scale (hundredths), 4 amount, 5 angle (degrees)
constexpr ParticleGroup kRays = {1500, 1599};
constexpr ParticleGroup kShockRing = {1600, 1999};

// Positions are in hundredths of a pixel, centred 40 pixels above the target; the four rolls fill
// fields 3, 5, 6 and 7, and the direction is always a full circle.
void SpawnBursts(CSpell& s, int count, const ParticleRoll& radius, const ParticleRoll& step, const ParticleRoll& scale,
                 const ParticleRoll& amount)
{
    const ParticleBurst bursts = {
        kBursts, Fixed(0), Fixed(0), {radius, Rand(0, 359), step, scale, amount, Fixed(0), Fixed(0)},
    };
    s.SpawnParticles(bursts, count, s.GetTargetScreenX() * 100, (s.GetTargetScreenY() - 40) * 100);
}

}  // namespace

CSpell_00626::CSpell_00626(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00626::Animate(int f)
{
    if (!BeginFrame(f, 120, 65)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/216.png", "img1/Spell/100.png", "img1/Spell/133.png", "img1/Spell/181.png",
                         "img1/Spell/214.png", "img1/Spell/052.png", "img1/Spell/005.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00626.wav");
    }
    // These burst sprites start at the impact frame; the first fades out by frame 95.
    if (f >= 65) {
        const int g = f - 65;
        AddSprite(300 - 10 * g, tx, ty - 40, 5 + 0.04 * g, 0, 6);
        AddSprite(800 - 20 * g, tx, ty - 40, 1.2, 0, 5);
        AddSprite(300 - 5 * g, tx, ty - 40, 3 + 0.03 * g, 0, 2);
    }
    // A second, larger wave of 90 spawns at frame 12, farther out and with bigger steps than the
    // first.
    if (f == 0) SpawnBursts(*this, 60, Rand(3000, 3000), Rand(2000, 1000), Rand(10, 30), Rand(250, 120));
    if (f == 12) SpawnBursts(*this, 90, Rand(5000, 5000), Rand(3200, 1600), Rand(15, 45), Rand(400, 150));
    // Out until frame 39, still on frame 40, then back in ever faster while fading.
    for (SkillParticle p : Live(kBursts)) {
        const double direction = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], direction) / 100;
        const int y = OrbitY(p[2], p[3], direction) / 100;
        AddSprite(p[7], x, y, p[6] / 100.0, 0, 0);
        AddSprite(p[7] / 3, x, y, p[6] / 180.0, 0, 1);
        p[0]++;
        p[3] += p[5];
        if (f <= 39) {
            // The outward step shrinks by 100/120 a frame, so 2000 becomes 1666, then 1388, and is
            // zeroed at frame 39; from frame 40 it drops by 100 a frame, turning negative.
            p[5] = f == 39 ? 0 : p[5] * 100 / 120;
        } else {
            p[5] -= 100;
            p[7] -= 20;
            if (p[7] < 1) p[0] = 0;
        }
    }
    // Until the impact a charge glow brightens by 3 a frame, up to 192, and grows from scale 1 to
    // 2.92.
    if (f <= 64) AddSprite(3 * f, tx, ty - 40, 1 + 0.03 * f, 0, 2);
    // Integer division gives no dust at frame 25, one a frame from 26 to 44, two from 45 and three
    // from 55.
    if (InFrames(f, 25, 64)) SpawnBoxSparks(*this, kDust, (f - 35) / 10 + 1, tx, ty, 80, 40, Fixed(0));
    UpdateScaleSparks(*this, kDust, {.slot = 0, .fade = -10});
    // One ring every other frame from 26 to 40 makes eight, spawned in whole pixels at the
    // target's feet.
    if (InFrames(f, 26, 40) && f % 2 == 0) {
        const ParticleBurst ring = {
            kRings, Fixed(0), Fixed(0), {Rand(800, 400), Fixed(0), Rand(0, 359), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
            1,
        };
        SpawnParticles(ring, 1, tx, ty);
    }
    for (SkillParticle p : Live(kRings)) {
        AddSprite(p[4], p[1], p[2], p[3] / 100.0, Degrees(p[5]), 3);
        p[0]++;
        // The scale drops 40 hundredths a frame while the amount rises 4, and a ring is freed once
        // its scale falls below 1.
        p[3] -= 40;
        p[4] += 4;
        if (p[3] < 1) p[0] = 0;
    }
    if (f == 65) SpawnRays(*this, kRays, 48, tx, ty - 40, Rand(50, 200), 8);
    UpdateRays(*this, kRays, 4, kRaysNeverFreed);
    if (InFrames(f, 65, 73)) {
        const int g = f - 65;
        const ParticleBurst ring = {
            kShockRing, Fixed(0), Fixed(0),
            {Rand(1800 * g + 16000, 450 * g + 4000), Rand(0, 359), Rand(310 - 4 * f, 20 - g), Rand(320, 240),
             Rand(12, 6), Fixed(0), Fixed(0)},
        };
        SpawnParticles(ring, 13, tx * 100, ty * 100);
    }
    UpdateShockRings(*this, kShockRing, 2, 100, 1, 150);
    // One ramp for each burst wave, at frames 0 and 12, and one for the impact at frame 65.
    FlashScreen(f, {FlashRamp{0, 9, 80, -8}, FlashRamp{12, 21, 176, -8}, FlashRamp{65, 84, 595, -7}});
    // The shake restarts at each wave, stops from 24 to 44, then comes back at 6 and eases off as
    // the charge builds.
    if (f <= 11) {
        SetShake(12 - f);
    } else if (f <= 23) {
        SetShake(24 - f);
    } else if (f <= 44) {
        SetShake(0);
    } else if (f <= 64) {
        SetShake((65 - f) / 3);
    } else {
        ShakeScreen(f, 65, 89, 95 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
