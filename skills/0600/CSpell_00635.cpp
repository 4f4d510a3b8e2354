// Fire magic on one foe: an orb falls on it from high above and bursts into shards, embers
// and glitter.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kShards = {100, 199};  // as UpdateRays
constexpr ParticleGroup kEmbers = {200, 499};  // as UpdateShockRings
constexpr ParticleGroup kGlitter = {500, 999};
constexpr int kOrbHeight = 99999;  // pixels above the target point

}  // namespace

CSpell_00635::CSpell_00635(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00635::Animate(int f)
{
    if (!BeginFrame(f, 85, 45)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/269.png", "img1/Spell/253.png", "img1/Spell/207.png", "img1/Spell/214.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00635.wav");
        // The orb starts 356 pixels above the target.
        scratch[kOrbHeight] = 356;
    }
    if (f <= 39) {
        const int y = ty - scratch[kOrbHeight];
        SetBlend(kBlendAdd, 255);
        // By frame 39 the outer glow shrinks from scale 5 to 1.1 and the inner core from 1 to
        // 0.22, with the core turning 5 degrees a frame.
        DrawRotated(tx, y, 5 - 0.1 * f, 0, 1);
        DrawRotated(tx, y, 1 - 0.02 * f, Degrees(5 * f), 0);
        ResetBlend();
        // The drop f/2 grows each frame, so the orb speeds up. After frames 0 to 38 it has fallen
        // 361 pixels, so on frame 39 it is drawn 5 pixels below the target point.
        scratch[kOrbHeight] -= f / 2;
    }
    if (f >= 40) {
        // From frame 40 the burst sits 40 pixels above the target. The first layer's amount 700 −
        // 10f ends on frame 70 while it widens from scale 4; the second starts at 800 and drops 18
        // a frame.
        AddSprite(700 - 10 * f, tx, ty - 40, 4 + 0.04 * (f - 40), 0, 1);
        AddSprite(1520 - 18 * f, tx, ty - 40, 4, 0, 1);
    }
    // The 32 shards spawn once, on the frame the orb has landed.
    if (f == 40) SpawnRays(*this, kShards, 32, tx, ty, Rand(100, 200), 6);
    UpdateRays(*this, kShards, 3, kRaysNeverFreed);
    if (InFrames(f, 40, 44)) {
        const int g = f - 40;
        // g counts the ember waves from 0, so each later wave raises both numbers of the first
        // field's roll, by 600 and by 300.
        const ParticleBurst embers = {
            kEmbers, Fixed(0), Fixed(0),
            {Rand(10000 + 600 * g, 8000 + 300 * g), Rand(0, 359), Rand(10, 50), Rand(320, 240), Rand(12, 6), Fixed(0),
             Fixed(0)},
        };
        SpawnParticles(embers, 12, tx * 100, ty * 100);
    }
    UpdateShockRings(*this, kEmbers, 1, 35, 2, 150);
    if (InFrames(f, 40, 47)) SpawnBoxSparks(*this, kGlitter, 14, tx, ty, 130, 90, Rand(200, 120));
    UpdateScaleSparks(*this, kGlitter, {.slot = 1, .scaleDiv = 300, .fade = 5});
    // The flash amount 440 − 8f runs from 120 at frame 40 down to 8 at frame 54. The shake 60 − f
    // runs from 20 down to 1 at frame 59.
    FlashScreen(f, 40, 54, 440 - 8 * f);
    ShakeScreen(f, 40, 59, 60 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
