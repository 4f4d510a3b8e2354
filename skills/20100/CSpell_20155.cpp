// Motes rise over the whole screen in the nether's glow: a blow on the whole other side.
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20155::CSpell_20155(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20155::Animate(int f)
{
    // Thousandths of a pixel; 3 heading (tenths), 4 speed, 5 scale (thousandths), 7 angle, 8 the
    // angle it settles to (degrees), 9 amount.
    static constexpr ParticleGroup kMotes = {0, 199};
    static constexpr ParticleBurst kMote = {
        kMotes, Rand(0, 800), Rand(0, 600),
        {Rand(2400, 600), Rand(400, 2400), Rand(400, 1000), Fixed(0), Rand(0, 359), Rand(-200, 400), Rand(255, 200)},
        1000};
    if (!BeginFrame(f, 80, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img2/Spell/380.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20062.wav");
    }
    if (f <= 39) SpawnParticles(kMote, 5, 0, 0);
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, p[9]);
        DrawRotated(p[1] / 1000, p[2] / 1000, p[5] / 1000.0, Degrees(p[7]), 0);
        p[0]++;
        StepAlong(p[1], p[2], Tenths(p[3]), p[4]);
        p[4] = p[4] * 100 / 102;
        p[5] = p[5] * 100 / 110;
        p[7] = p[8];
        p[9] -= 5;
    }
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
