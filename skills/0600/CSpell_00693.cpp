// Nature on every foe that lowers defence: the field goes dark while eight spears strike round
// the target from eight sides, one every four frames; then a seal shows where they met and a
// last burst of shards and debris.
#include <cmath>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kSpears = {0, 19};  // 3 y-scale (thousandths), 4 its change, 5 heading (degrees), 6 speed
constexpr ParticleGroup kShards = {50, 499};
constexpr ParticleGroup kDebris = {500, 999};
constexpr ParticleGroup kFinalShards = {1000, 1199};
constexpr ParticleGroup kFinalDebris = {1200, 1499};

constexpr ParticleBurst kShardRolls = {
    kShards, Fixed(0), Fixed(0),
    {Rand(60, 500), Rand(2, 10), Rand(300, 1200), RandDown(-20, 30), Rand(-45, 120), Rand(320, 160), Fixed(0)},
};
constexpr ParticleBurst kFinalShardRolls = {
    kFinalShards, Fixed(0), Fixed(0),
    {Rand(60, 600), Rand(2, 10), Rand(300, 1600), RandDown(-20, 30), Rand(0, 180), Rand(560, 320), Fixed(0)},
};
constexpr ParticleBurst kFinalDebrisRolls = {
    kFinalDebris, RandDown(3000, 6000), RandDown(3000, 6000),
    {Rand(0, 359), Rand(2000, 1200), Rand(5, 50), Rand(0, 359), Rand(300, 300), Fixed(0), Fixed(0)},
    1,
};

// These two numbers go, with the count of eight directions, to TakeFreshDirection, which hands
// back a direction 0 to 7 or a negative value.
constexpr int kStrikeCount = 99999;
constexpr int kDirectionTaken = 99990;  // + direction 0..7

// One strike from direction t (45 t degrees), 200 pixels from the point 40 pixels above the
// target: a spear flying in from 1000 pixels back, shards where it lands and debris below.
void Strike(CSpell& s, int t, int tx, int ty)
{
    // For t = 2 (90 degrees), cos is 0 and sin is 1, so the landing point is x = tx·100 and y =
    // (ty − 40)·100 + 20000, 160 pixels past ty along y.
    const double c = std::cos(Degrees(45 * t));
    const double sn = std::sin(Degrees(45 * t));
    const double x = tx * 100 + 20000 * c;
    const double y = (ty - 40) * 100 + 20000 * sn;
    if (int32_t* p = s.SpawnParticle(kSpears)) {
        // The spear starts 1000 pixels behind the landing point on a random heading and flies at
        // 200 pixels a frame, so it reaches the landing point after five frames.
        p[5] = GetRand(359);
        p[1] = static_cast<int32_t>(x - 100000 * std::cos(Degrees(p[5])));
        p[2] = static_cast<int32_t>(y - 100000 * std::sin(Degrees(p[5])));
        p[3] = 2400;
        p[4] = -30;
        p[6] = 20000;
    }
    s.SpawnParticles(kShardRolls, 30, static_cast<int32_t>(x), static_cast<int32_t>(y));
    for (int n = 0; n < 32; n++) {
        int32_t* p = s.SpawnParticle(kDebris);
        if (!p) break;
        p[1] = static_cast<int32_t>(x + 3000 - GetRand(6000));
        // Debris uses ty rather than ty − 40, so it scatters 40 pixels further along y than the
        // landing point, each piece within 30 pixels either way.
        p[2] = static_cast<int32_t>(ty * 100 + 20000 * sn + 3000 - GetRand(6000));
        p[3] = GetRand(359);
        p[4] = GetRand(2500) + 500;
        p[5] = GetRand(50) + 5;
        p[6] = GetRand(359);
        p[7] = GetRand(200) + 300;
    }
}

void LowerDefence(CSpell& s)
{
    s.effects[11].amount += -20;
    // The chance rises 4 a level: 88 at level 1 and 104 at level 5.
    s.effects[11].chance += 4 * s.level + 84;
}

// Shake is 20 up to frame 29 and eases from 20 at frame 30 to 1 at frame 49. It stops for frames
// 50 to 59, then jumps to 30 at frame 60 and eases to 1 by frame 89.
int Shake(int f)
{
    if (f <= 29) return 20;
    if (f <= 49) return 50 - f;
    if (InFrames(f, 60, 89)) return 90 - f;
    return 0;
}

}  // namespace

CSpell_00693::CSpell_00693(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerDefence});
}

int CSpell_00693::Animate(int f)
{
    if (!BeginFrame(f, 100, 60)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/178.png");
        LoadSpellImage(1, "img1/Spell/149.png");
        LoadSpellImage(4, "img1/Spell/090.png");
        LoadSpellImage(8, "img1/Spell/286.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00693.wav");
    }
    if (f <= 59) {
        // Alpha rises 12 a frame, from 0 at frame 0 to 708 at frame 59.
        SetBlend(kBlendAlpha, 12 * f);
        DrawBox(0, 0, 800, 600, 0, 1);
        ResetBlend();
    }
    if (InFrames(f, 60, 99)) {
        // The seal fades from 480 at frame 60, down 12 a frame, to 12 at frame 99.
        SetBlend(kBlendAlpha, 1200 - 12 * f);
        DrawRotated(400, 300, 1.32, 0, 8, false);
        ResetBlend();
    }
    // Frames 0, 4, …, 56 give fifteen tries for eight directions; a negative result skips the
    // strike.
    if (f <= 59 && f % 4 == 0) {
        const int t = TakeFreshDirection(*this, kStrikeCount, kDirectionTaken, 8);
        if (t >= 0) Strike(*this, t, tx, ty);
    }
    for (SkillParticle p : Live(kSpears)) {
        SetBlend(kBlendAdd, 255);
        for (int n = 0; n < 2; n++) DrawStretched(p[1] / 100, p[2] / 100, 2.0, p[3] / 1000.0, Degrees(p[5]), 0);
        ResetBlend();
        p[0]++;
        const double heading = Degrees(p[5]);
        p[1] = OrbitX(p[1], p[6], heading);
        p[2] = OrbitY(p[2], p[6], heading);
        // The y-scale falls 0.03 a frame from 2.4 and reaches 0 after 80 frames.
        p[3] += p[4];
    }
    UpdateSparks(*this, kDebris, {.slot = 4, .fade = 15});
    UpdateCuts(*this, kShards, {.slot = 1});
    // The last burst comes at frame 60: 60 shards at the point the strikes ring, 40 pixels above
    // the target, and 100 pieces of debris at the target itself.
    if (f == 60) SpawnParticles(kFinalShardRolls, 60, tx * 100, (ty - 40) * 100);
    UpdateCuts(*this, kFinalShards, {.slot = 1, .fade = 20});
    if (f == 60) SpawnParticles(kFinalDebrisRolls, 100, tx * 100, ty * 100);
    UpdateSparks(*this, kFinalDebris, {.slot = 4, .fade = 10});
    // The flash is 160 at frame 60 and drops 20 a frame to 20 at frame 67.
    FlashScreen(f, 60, 67, 1360 - 20 * f);
    SetShake(Shake(f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
