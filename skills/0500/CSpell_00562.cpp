// One heavy strike at one foe that spends the caster's whole gauge: shells rise from below the
// target one after another, fall back and burst into rings and sparks under a pulsing flash.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kShells = {0, 99};     // 3, 4 x and y speed, 5 scale
constexpr ParticleGroup kRings = {100, 999};   // 3 radius, 4 angle, 5 size, 6 amount, 7 fade
constexpr ParticleGroup kSparks = {1000, 1999};  // 3 speed, 4 heading (tenths), 5 turn, 6 scale (300ths), 7 amount

constexpr int kBurstAge = 37;

constexpr ParticleBurst kShellRolls = {
    kShells, RandDown(120, 240), RandDown(580, 80),
    {RandDown(320, 640), Fixed(-12000), Fixed(80), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kRingRolls = {
    kRings, Fixed(0), Fixed(0),
    {Rand(10000, 10000), Rand(0, 359), Rand(10, 50), Rand(320, 240), Rand(20, 10), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kSparkRolls = {
    kSparks, RandDown(13000, 26000), RandDown(13000, 26000),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
    1,
};

}  // namespace

CSpell_00562::CSpell_00562(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00562::Animate(int f)
{
    if (!BeginFrame(f, 120, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img2/Spell/364.png", "img1/Spell/253.png", "img1/Spell/207.png", "img1/Spell/232.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00562.wav");
    }
    if (f <= 59 && f % 8 == 0) SpawnParticles(kShellRolls, 1, tx * 100, ty * 100);
    // A shell rises 540 pixels over 36 moves, lands back near the target and bursts there.
    for (SkillParticle p : Live(kShells)) {
        if (p[0] <= kBurstAge) {
            AlphaSprite(255, p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 0);
        }
        if (p[0] >= kBurstAge) {
            const int after = p[0] - kBurstAge;
            SetBlend(kBlendAdd, 400 - 30 * after);
            DrawStretched(p[1] / 100, p[2] / 100, 5 + 0.08 * after, (6 + 0.12 * after) / 3, 0, 3);
            ResetBlend();
        }
        p[0]++;
        if (p[0] <= kBurstAge) {
            p[1] += p[3];
            p[2] += p[4];
            p[4] += 600;
            p[5] -= 1;
        }
        if (p[0] == kBurstAge) {
            SpawnParticles(kRingRolls, 60, p[1], p[2]);
            SpawnParticles(kSparkRolls, 70, p[1], p[2]);
        }
    }
    for (SkillParticle p : Live(kRings)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle) / 100;
        const int y = OrbitYFlat(p[2], p[3], angle) / 100;
        SetBlend(kBlendAdd, p[6]);
        DrawRotated(x, y, p[5] / 35.0, 0, 1);
        DrawRotated(x, y, p[5] / 150.0, 0, 2);
        ResetBlend();
        p[0]++;
        p[5] += 1;
        p[6] -= p[7];
    }
    // A spark's speed after its first move is its shrunken size word, not its own speed.
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 300.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[3] = p[6] * 100 / 105;
        p[4] += p[5];
        p[6] = p[6] * 100 / 105;
        p[7] -= 5;
    }
    for (int start = 37; start <= 93; start += 8) FlashScreen(f, start, start + 7, 60 - 10 * (f - start));
    if (f <= 93) {
        ShakeScreen(f, 37, 93, 20);
    } else {
        ShakeScreen(f, 94, 103, 208 - 2 * f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
