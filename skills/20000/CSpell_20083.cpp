// Shafts rain down on the whole other side and burst where they land: a physical blow whose
// strength grows with the level.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20083::CSpell_20083(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, nullptr, EnemyPowerRule::kAttackByLevel);
}

int CSpell_20083::Animate(int f)
{
    // Whole pixels; 1, 2 landing point, 3 heading, 4 distance, 5 fall, 6 size, 7 fade,
    // 8 alpha, 9 landed (0 in flight).
    static constexpr ParticleGroup kShafts = {0, 299};
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        // Image 6 is loaded with the rest and never drawn.
        LoadSpellImages({"img1/Spell/031.png", "img1/Spell/249.png", "img1/Spell/250.png", "img1/Spell/142.png",
                         "img1/Spell/251.png", "img1/Spell/009.png", "img1/Spell/053.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20083.wav");
    }
    if (f <= 45) {
        const ParticleBurst shafts = {kShafts, RandDown(100 + 30 * f, 200), RandDown(GetTargetScreenY() + 70, 140),
                                      {Rand(260, 20), Fixed(600), Rand(60, 60), Rand(15, 40), Rand(6, 6), Fixed(360)},
                                      1};
        SpawnParticles(shafts, 2, 0, 0);
    }
    // A shaft that lands glows from the next frame on.
    for (SkillParticle p : Live(kShafts)) {
        if (!p[9]) continue;
        SetBlend(kBlendAdd, p[8] / 2);
        DrawTransformed(p[1], p[2], 0.4, 0.4 / 3, 0, 5);
    }
    for (SkillParticle p : Live(kShafts)) {
        const double heading = Degrees(p[3]);
        if (!p[9]) {
            const int x = OrbitX(p[1], p[4], heading);
            const int y = OrbitY(p[2], p[4], heading);
            SetBlend(kBlendAdd, 255);
            DrawRotated(x, y, p[6] / 75.0, heading, 3);
            SetBlend(kBlendAlpha, 255);
            DrawRotated(x, y, p[6] / 100.0, heading, 1);
            p[4] -= p[5];
            if (p[4] <= 150) {
                p[4] = 0;
                p[9] = 1;
            }
        }
        if (p[9]) {
            SetBlend(kBlendAdd, p[8]);
            DrawRotated(p[1], p[2], p[6] / 75.0, heading, 4);
            SetBlend(kBlendAlpha, p[8]);
            DrawRotated(p[1], p[2], p[6] / 100.0, heading, 2);
            DrawTransformed(p[1], p[2], 0.25, 0.25 / 3, 0, 0);
            p[8] -= p[7];
        }
        p[0]++;
    }
    ResetBlend();
    ShakeScreen(f, 0, 29, 10);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
