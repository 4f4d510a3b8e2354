// Cold over the whole other side: a bloom at the centre, a wall of frost and a blizzard that a
// growing wind carries off to the lower right.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kFlakes = {0, 499};  // 3 speed, 4 heading (tenths), 5 turn, 6 scale, 7 amount, 8, 9 wind

constexpr ParticleBurst kFlake = {
    kFlakes, Rand(0, 800), Rand(0, 600),
    {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Rand(20, 100), Rand(10, 50)}};

}  // namespace

CSpell_20059::CSpell_20059(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20059::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/019.png", "img1/Spell/012.png", "img1/Spell/030.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20059.wav");
    }
    AddSprite(255 - 12 * f, 400, 300, f, 0, 0);
    AddSprite(300 - 6 * f, -400, 300, 8 + 0.2 * f, 0, 2);
    if (f <= 29) SpawnParticles(kFlake, 12, 0, 0);
    // The flakes keep their strength to the end; only the wind takes them away.
    for (SkillParticle p : Live(kFlakes)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 110;
        p[4] += p[5];
        p[6] = p[6] * 100 / 104;
        p[1] += p[8] * p[0];
        p[2] += p[9] * p[0];
    }
    FlashScreen(f, 0, 19, 120 - 6 * f);
    ShakeScreen(f, 0, 39, (40 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
