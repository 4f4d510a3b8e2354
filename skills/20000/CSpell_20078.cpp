// A whirl sweeps across the whole other side: a blow that slows it.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20078::CSpell_20078(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20078::Animate(int f)
{
    // Whole pixels; 1, 2 orbit centre, 3 radius, 4 orbit angle, 5 its step, 6 alpha, 7, 8
    // scales (hundredths), 9 angle.
    static constexpr ParticleGroup kWhirl = {300, 599};
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/109.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20078.wav");
    }
    if (f <= 19) {
        const ParticleBurst whirl = {kWhirl, RandDown(100 + 40 * f, 200), Fixed(GetTargetScreenY()),
                                     {Rand(20, 80), Rand(0, 359), Rand(4, 4), Rand(150, 100), Rand(6, 60), Rand(6, 60),
                                      Rand(0, 359)},
                                     1};
        SpawnParticles(whirl, 4, 0, 0);
    }
    for (SkillParticle p : Live(kWhirl)) {
        const double orbit = Degrees(p[4]);
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(OrbitX(p[1], p[3], orbit), OrbitY(p[2], p[3], orbit), p[7] / 100.0, p[8] / 100.0, Degrees(p[9]), 0);
        p[0]++;
        p[4] += p[5];
        p[6] -= 6;
    }
    ResetBlend();
    ShakeScreen(f, 0, 39, (40 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
