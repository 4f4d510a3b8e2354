// Wind along a row of foes: a sheet of wind sweeps across, gusts tumble, whirls race over the
// row shedding sparks and streaks shoot out across the whole screen.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"
#include "skills/1300/SubSpells1300.h"

namespace {

constexpr ParticleGroup kStreaks = {0, 99};    // 3 drift, 4 x-scale, 5 y-scale (thousandths), 6 amount
constexpr ParticleGroup kWhirls = {100, 199};  // 3 circling radius, 4 its angle (degrees), 5 x speed, 6 scale, 7 turn
constexpr ParticleGroup kSparks = {500, 999};  // as UpdateScaleSparks; they brighten
constexpr ParticleGroup kGusts = {1000, 1199}; // 3 scale, 4 angle (tenths), 5 turn, 6 amount

constexpr ParticleBurst kSparkRolls = {
    kSparks, RandDown(2000, 4000), RandDown(2000, 4000),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Fixed(0), Fixed(0), Fixed(0)},
    1,
};

}  // namespace

CSpell_00585::CSpell_00585(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00585::Animate(int f)
{
    if (!BeginFrame(f, 80, 25)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/156.png");
        LoadSpellImage(1, "img1/Spell/158.png");
        LoadSpellImage(3, "img1/Spell/057.png");
        LoadSpellImage(4, "img1/Spell/217.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00585.wav");
    }
    if (f <= 30) {
        const ParticleBurst gusts = {
            kGusts, RandDown(48 * f - 150, 100), RandDown(ty + 10, 100),
            {Rand(500, 500), Rand(0, 3599), Rand(100, 60), Rand(200, 200), Fixed(0), Fixed(0), Fixed(0)},
        };
        SpawnParticles(gusts, 2, 0, 0);
    }
    for (SkillParticle p : Live(kGusts)) {
        SetBlend(kBlendAdd, p[6]);
        DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 3000.0, p[3] / 1000.0, TenthDegrees(p[4]), 4);
        ResetBlend();
        p[0]++;
        p[3] = p[3] * 103 / 100;
        p[4] += p[5];
        p[6] -= 10;
    }
    SetBlend(kBlendAdd, f <= 64 ? 128 : 648 - 8 * f);
    DrawStretched(-200, 300, 2.0, 2.0 + 0.1 * f, 1.5707961, 0);
    ResetBlend();
    if (f <= 18 && f % 6 == 0) {
        if (int32_t* p = SpawnParticle(kWhirls)) {
            p[1] = -10000;
            p[2] = (ty + GetRand(80) - 70) * 100;
            p[3] = 6000;
            p[4] = GetRand(359);
            p[5] = GetRand(600) + 600;
            p[6] = 80;
            p[7] = GetRand(10) + 5;
        }
    }
    // Once the sparks fill their pool the whirls go on drawing and their spawns are dropped.
    for (SkillParticle p : Live(kWhirls)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle);
        const int y = OrbitY(p[2], p[3], angle);
        AddSprite(255, x / 100, y / 100, p[6] / 100.0, 0, 1);
        p[0]++;
        p[1] += p[5];
        p[4] += p[7];
        p[5] = p[5] * 110 / 100;
        SpawnParticles(kSparkRolls, 2, x, y);
    }
    UpdateScaleSparks(*this, kSparks, {.slot = 1, .fade = -10});
    if (f <= 36) {
        const ParticleBurst streak = {
            kStreaks, Fixed(-100), RandDown(ty + 80, 240),
            {Fixed(0), Rand(120, 360), Rand(60, 80), Rand(100, 150), Fixed(0), Fixed(0), Fixed(0)},
        };
        SpawnParticles(streak, 1, 0, 0);
    }
    // A streak's width about doubles every frame: WidenBand holds it once it spans the screen.
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 3);
        ResetBlend();
        p[0]++;
        p[2] += p[3];
        p[4] = WidenBand(p[4]);
        p[5] -= 4;
        if (p[5] < 0) p[0] = 0;
    }
    FlashScreen(f, 20, 34, 280 - 8 * f);
    ShakeScreen(f, 0, 69, (70 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
