// A cheap nature strike on one foe, driven by attack: motes close in on a gathering core,
// which bursts into rays, a shock ring and dust.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};  // 3 radius, 4 direction (degrees), 5 scale, 6 damping, 7 amount, 8 life
constexpr ParticleGroup kRays = {100, 199};
constexpr ParticleGroup kShockRing = {200, 499};
constexpr ParticleGroup kDust = {500, 999};

}  // namespace

CSpell_00625::CSpell_00625(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00625::Animate(int f)
{
    if (!BeginFrame(f, 85, 38)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/014.png", "img1/Spell/015.png", "img1/Spell/146.png", "img1/Spell/214.png",
                         "img1/Spell/215.png", "img1/Spell/011.png", "img1/Spell/100.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00625.wav");
    }
    // Frames 15 to 34 build the core: the glow's amount climbs by 12 a frame to 228 while it grows
    // from scale 1.5 to 3.02, and the second sprite shrinks from scale 20 down to 1, closing in on
    // it.
    if (InFrames(f, 15, 34)) {
        const int g = f - 15;
        AddSprite(12 * g, tx, ty - 40, 1.5 + 0.08 * g, 0, 2);
        AddSprite(6 * g, tx, ty - 40, 20 - g, 0, 1);
    }
    // After the burst the glow fades by 10 a frame, gone at frame 65, while the flash in slot 5
    // drops by 18 a frame.
    if (InFrames(f, 35, 84)) {
        const int g = f - 35;
        AddSprite(300 - 10 * g, tx, ty - 40, 4 + 0.04 * g, 0, 1);
        AddSprite(800 - 18 * g, tx, ty - 40, 1.0, 0, 5);
    }
    // The rays are spawned once, on the burst frame, so they share its centre 40 pixels above the
    // target.
    if (f == 35) SpawnRays(*this, kRays, 32, tx, ty - 40, Rand(100, 200), 8, true);
    UpdateRays(*this, kRays, 3, kRaysNeverFreed, 8);
    if (f <= 24) {
        const ParticleBurst mote = {
            kMotes, Fixed(0), Fixed(0),
            {Rand(20000, 20000), Rand(0, 359), Rand(100, 400), Rand(2, 8), Fixed(280), Rand(10, 25), Fixed(0)},
        };
        SpawnParticles(mote, 2, tx * 100, (ty - 40) * 100);
    }
    for (SkillParticle p : Live(kMotes)) {
        const double direction = Degrees(p[4]);
        AddSprite(p[7], OrbitX(p[1], p[3], direction) / 100, OrbitY(p[2], p[3], direction) / 100, p[5] / 1000.0, 0, 0);
        p[0]++;
        // Radius and scale shrink by the same ratio, so a mote keeps its size in step with its
        // distance: with damping 5, a radius of 20000 becomes 19047 after one frame.
        const int damping = p[6] + 100;
        p[3] = p[3] * 100 / damping;
        p[5] = p[5] * 100 / damping;
        // The amount starts at 280 and falls 10 a frame; the rolled life in field 8, counted in
        // frames, ends the mote.
        p[7] -= 10;
        if (p[0] >= p[8]) p[0] = 0;
    }
    // Each frame from 35 to 41 rolls a larger radius, so the ten pieces of each frame form a wider
    // ring, centred on the target's feet.
    if (InFrames(f, 35, 41)) {
        const int g = f - 35;
        const ParticleBurst ring = {
            kShockRing, Fixed(0), Fixed(0),
            {Rand(1200 * g + 16000, 600 * g + 8000), Rand(0, 359), Rand(10, 50), Rand(320, 240), Rand(12, 6),
             Fixed(0), Fixed(0)},
        };
        SpawnParticles(ring, 10, tx * 100, ty * 100);
    }
    UpdateShockRings(*this, kShockRing, 2, 100, 6, 150);
    if (InFrames(f, 35, 39)) SpawnBoxSparks(*this, kDust, 10, tx, ty, 100, 60, Rand(200, 120));
    UpdateScaleSparks(*this, kDust, {.slot = 0, .fade = 5});
    FlashScreen(f, 35, 54, 140 - 7 * (f - 35));
    // Before the burst the shake builds from 0 to 6.
    if (f <= 34) {
        SetShake(f / 5);
    } else {
        ShakeScreen(f, 35, 64, 65 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
