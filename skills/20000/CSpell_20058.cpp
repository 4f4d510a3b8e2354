// Fire over the whole other side: two jets of flame run at each other under rising embers.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kFlames = {0, 499};
constexpr ParticleGroup kEmbers = {500, 999};  // 3 heading (hundredths of a degree), 4 speed, 5 scale, 6 amount, 7 fade, 8 turn

constexpr ParticleBurst kEmber = {
    kEmbers, Rand(0, 800), Rand(0, 300),
    {Rand(8400, 1200), Rand(300, 500), Rand(6, 24), Fixed(200), RandDown(-3, 3), RandDown(60, 120), Fixed(0)}};

}  // namespace

CSpell_20058::CSpell_20058(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20058::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/133.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20058.wav");
    }
    // The jets start 228 and 500 pixels from the left edge, less up to 200, and close by 20 a frame.
    if (f <= 19) {
        const ParticleBurst left = {
            kFlames, RandDown(228, 200), RandDown(100, 200),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)}};
        const ParticleBurst right = {
            kFlames, RandDown(500, 200), RandDown(100, 200),
            {Rand(400, 800), Rand(0, 3599), RandDown(16, 32), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)}};
        SpawnParticles(left, 3, 2000 * f, ty * 100);
        SpawnParticles(right, 3, -2000 * f, ty * 100);
    }
    StepShardLayer(*this, kFlames, 0, 3000.0);
    if (f <= 40) SpawnParticles(kEmber, 5, 0, 0);
    for (SkillParticle p : Live(kEmbers)) {
        SetBlend(kBlendAdd, p[6]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, 0);
        p[0]++;
        StepAlong(p[1], p[2], p[3] * kHundredthDegree, p[4]);
        p[6] += p[7];
        p[3] += p[8];
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
