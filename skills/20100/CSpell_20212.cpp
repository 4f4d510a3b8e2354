// Discs turn under the chosen ally while pillars of light rise around it, sparks fan out and
// four rings climb above it.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20212::CSpell_20212(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20212::Animate(int f)
{
    // Hundredths; 3 width, 4 height (thousandths), 5 alpha
    static constexpr ParticleGroup kPillars = {100, 199};
    // Whole pixels; 3 width, 4 height (hundredths), 5 angle (tenths), 6 alpha
    static constexpr ParticleGroup kSparks = {0, 99};
    static constexpr ParticleBurst kSpark = {
        kSparks, Fixed(0), Fixed(0), {Rand(10, 60), Rand(20, 80), Rand(-360, 720), Fixed(320), Fixed(0), Fixed(0), Fixed(0)}, 1};
    if (!BeginFrame(f, 70, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/225.png", "img1/Spell/226.png", "img1/Spell/060.png", "img1/Spell/158.png",
                         "img1/Spell/035.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00588.wav");
    }
    SetBlend(kBlendAdd, f <= 49 ? 10 * f : 840 - 12 * f);
    DrawTransformed(tx, ty, 0.3, 0.1, Degrees(4 * f), 0);
    DrawTransformed(tx, ty - 20, 0.45, 0.15, Degrees(3 * f), 0);
    // The still glow goes out with the impact's light; it is not drawn after frame 59.
    if (f <= 59) {
        SetBlend(kBlendAdd, 10 * f);
        DrawTransformed(tx, ty, 0.45, 0.15, 0, 2);
        DrawTransformed(tx, ty, 0.45, 0.15, 0, 2);
    }
    if (f <= 40 && f % 4 == 0) {
        const ParticleBurst pillar = {
            kPillars, Rand(tx - 100, 200), Fixed(300), {Rand(60, 80), Fixed(10000), Rand(100, 150), Fixed(0), Fixed(0), Fixed(0), Fixed(0)}};
        SpawnParticles(pillar, 1, 0, 0);
    }
    for (SkillParticle p : Live(kPillars)) {
        SetBlend(kBlendAdd, p[5]);
        DrawStretched(p[1] / 100, p[2] / 100, p[3] / 1000.0, p[4] / 1000.0, 0, 3);
        p[0]++;
        p[3] -= 4;
        p[4] += p[3] * 100 / 94;
        if (p[3] < 0) p[0] = 0;
    }
    if (InFrames(f, 5, 40)) SpawnParticles(kSpark, 1, tx, ty);
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 100.0, p[4] / 100.0, Tenths(p[5]), 1);
        p[0]++;
        p[3] = p[3] * 100 / 110;
        p[6] -= 10;
    }
    for (int k = 1; k <= 4; k++) {
        const int since = f - 5 * k;
        if (since < 0) continue;
        SetBlend(kBlendAdd, since <= 9 ? 25 * since : 255 - 20 * (since - 10));
        DrawTransformed(tx, ty - 30 * k, 0.9, 0.3, Degrees(18 * f), 4);
    }
    ResetBlend();
    ShakeScreen(f, 0, 35, (36 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
