// Whirls sweep across the row and gusts blow in from the left: a wind blow on a row of foes
// that lowers their defence.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20181::CSpell_20181(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20181::Animate(int f)
{
    // Whole pixels; 3 size, 4 angle (tenths), 5 spin (tenths), 6 alpha
    static constexpr ParticleGroup kWhirls = {1000, 1199};
    static constexpr ParticleGroup kGusts = {0, 99};
    if (!BeginFrame(f, 64, 24)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(3, "img1/Spell/053.png");
        LoadSpellImage(4, "img1/Spell/248.png");
        LoadSpellSound(0, "bgm3/SE/Spell/20181.wav");
    }
    // The births sweep to the right across the screen.
    if (f <= 30) {
        const ParticleBurst whirl = {
            kWhirls, RandDown(48 * f - 160, 80), RandDown(ty, 80),
            {Rand(400, 400), Rand(0, 3599), Rand(100, 60), Rand(200, 200), Fixed(0), Fixed(0), Fixed(0)}, 1};
        SpawnParticles(whirl, 2, 0, 0);
    }
    for (SkillParticle p : Live(kWhirls)) {
        SetBlend(kBlendAdd, p[6]);
        DrawTransformed(p[1], p[2], p[3] / 3000.0, p[3] / 1000.0, Tenths(p[4]), 4);
        p[0]++;
        p[3] = p[3] * 105 / 100;
        p[4] += p[5];
        p[6] -= 15;
    }
    ResetBlend();
    if (f <= 24) SpawnGust(*this, kGusts, RandDown(ty + 40, 160), Rand(100, 150));
    StepGusts(*this, kGusts, 3);
    FlashScreen(f, 20, 34, 280 - 8 * f);
    ShakeScreen(f, 0, 49, (50 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
