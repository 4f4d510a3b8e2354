// One diagonal slash at one foe: the blade crosses the target from far off, cuts fly from the
// point above it and debris bursts out.
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kCuts = {100, 199};    // screen pixels
constexpr ParticleGroup kDebris = {200, 499};

constexpr ParticleBurst kDebrisRolls = {
    kDebris, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(500, 2500), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kCutRolls = {
    kCuts, Fixed(0), Fixed(0),
    {Rand(60, 500), Rand(2, 10), Rand(300, 1200), RandDown(-20, 30), Rand(-45, 120), Rand(400, 200), Fixed(0)},
};

constexpr double kSlashAngle = 0.41887896;  // radians
constexpr int kSlashX = 99999;  // hundredths of a pixel
// Two scratch slots carry the slash position from frame to frame in hundredths of a pixel; it is
// set once on frame 1 and moved only during frames 10 to 29.
constexpr int kSlashY = 99998;

}  // namespace

CSpell_00525::CSpell_00525(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00525::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/055.png", "img1/Spell/012.png", "img1/Spell/058.png", "img1/Spell/059.png",
                         "img1/Spell/060.png", "img1/Spell/061.png", "img1/Spell/062.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00525.wav");
        // The slash starts 800 pixels short of the point 40 pixels above the target.
        w[kSlashX] = static_cast<int32_t>(tx * 100 - std::cos(kSlashAngle) * 80000);
        w[kSlashY] = static_cast<int32_t>(ty * 100 - 4000 - std::sin(kSlashAngle) * 80000);
    }
    // Debris spawns at frame 18 from an origin given in hundredths of a pixel, while the cuts at
    // frame 14 get theirs in whole screen pixels.
    if (f == 18) SpawnParticles(kDebrisRolls, 80, tx * 100, ty * 100);
    UpdateSparks(*this, kDebris, {.slot = 5, .fade = 15});
    // The amount falls from 255 at frame 10 to 10 at frame 59, and the scale grows from 4.0 to
    // about 5.47.
    if (InFrames(f, 10, 59)) AddSprite(255 - 5 * (f - 10), tx, ty - 40, 4 + 0.03 * (f - 10), 0, 6);
    if (InFrames(f, 10, 49)) {
        // The additive strength is 260 on frame 10 and fades to 26 on frame 49.
        SetBlend(kBlendAdd, 320 - 6 * f);
        for (int n = 0; n < 4; n++) DrawRotated(tx, ty - 40, 0.4 + 0.005 * f, 0, 4);
        ResetBlend();
    }
    if (f == 14) SpawnParticles(kCutRolls, 30, tx, ty - 40);
    UpdateCuts(*this, kCuts, {.slot = 0, .unit = 1});
    if (InFrames(f, 10, 29)) {
        SetBlend(kBlendAdd, 255);
        // The slash is drawn before it is moved, so frame 10 shows the start point. At 120 pixels
        // a frame it is 80 pixels short on frame 16 and 40 pixels past on frame 17. Its y-scale
        // shrinks from 2.1 to 1.53.
        DrawStretched(w[kSlashX] / 100, w[kSlashY] / 100, 1.6, 2.4 - 0.03 * f, kSlashAngle, 3);
        ResetBlend();
        w[kSlashX] = static_cast<int32_t>(w[kSlashX] + std::cos(kSlashAngle) * 12000);
        w[kSlashY] = static_cast<int32_t>(w[kSlashY] + std::sin(kSlashAngle) * 12000);
    }
    FlashScreen(f, 10, 25, 160 - 10 * (f - 10));
    // The shake strength drops by two each frame, from 50 at frame 10 to 2 at frame 34.
    ShakeScreen(f, 10, 34, (35 - f) * 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
