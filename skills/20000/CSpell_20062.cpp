// Magic over the whole other side: a ring closes on the middle of the field and bursts there.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kBurst = {100, 499};

}  // namespace

CSpell_20062::CSpell_20062(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20062::Animate(int f)
{
    if (!BeginFrame(f, 80, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(1, "img1/Spell/027.png");
        LoadSpellImage(2, "img1/Spell/114.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20062.wav");
    }
    if (f <= 9) AddSprite(255, 400, 280, 15.4 - 1.5 * f, 0, 2);
    // The burst starts where the ring closed and spreads as the frames go on.
    if (InFrames(f, 10, 39)) {
        const int d = f - 10;
        const ParticleBurst piece = {
            kBurst, RandDown(18 * d, 36 * d), RandDown(18 * d, 36 * d),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(15 * f + 50, 25 * f + 50), Rand(200, 120), Fixed(0),
             Fixed(0)}};
        SpawnParticles(piece, 5, 40000, 28000);
    }
    for (SkillParticle p : Live(kBurst)) {
        SetBlend(kBlendAlpha, p[7] / 2);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 1);
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 1);
        StepShard(p);
    }
    FlashScreen(f, 10, 24, 160 - 6 * f);
    ShakeScreen(f, 10, 49, (50 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
