// A fire sweep along a row of foes: a blaze grows from beyond the left edge while embers run
// across the row, each shown as smoke under its own light.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kEmbers = {0, 499};

}  // namespace

CSpell_20095::CSpell_20095(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20095::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/207.png", "img1/Spell/053.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20095.wav");
    }
    AddSprite(f <= 29 ? 12 * f : 615 - 12 * f, -300, ty - 40, f * 5 * 0.3, 0, 0);
    if (f <= 39) {
        const ParticleBurst ember = {
            kEmbers, RandDown(100, 200), RandDown(80, 160),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)}};
        SpawnParticles(ember, 12, 4000 * f, ty * 100);
    }
    // Two passes: every ember's smoke first, then every ember's light, which moves it on.
    for (SkillParticle p : Live(kEmbers)) {
        SetBlend(kBlendAlpha, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 0);
    }
    StepShardLayer(*this, kEmbers, 1);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
