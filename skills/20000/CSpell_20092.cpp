// A magic spell at one foe: a ring collapses on a point over it, which flares and throws
// streaks and motes.
#include "skills/1300/SubSpells1300.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kStreaks = {100, 199};
constexpr ParticleGroup kMotes = {500, 999};  // 3 speed, 4 heading (tenths), 5 turn, 6 scale, 7 amount

constexpr StreakRolls kStreakRolls = {
    Rand(240, 120), Rand(2, 10), Rand(600, 600), RandDown(-20, 30), Rand(0, 359), Rand(400, 200),
};
constexpr ParticleBurst kMote = {
    kMotes, RandDown(150, 300), RandDown(110, 300),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)}};

}  // namespace

CSpell_20092::CSpell_20092(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20092::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/114.png", "img1/Spell/113.png", "img1/Spell/084.png", "img1/Spell/075.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20092.wav");
    }
    if (f <= 19) {
        AddSprite(255, tx, ty - 40, 18.8 - 0.9 * f, 0, 0);
        AddSprite(8 * f, tx, ty - 40, 3, 0, 2);
    } else {
        SetBlend(kBlendAdd, 520 - 8 * f);
        DrawRotated(tx, ty - 40, 1.5, 0, 2);
        DrawRotated(tx, ty - 40, 1.5, 0, 2);
    }
    if (f == 20) SpawnStreaks(*this, kStreaks, kStreakRolls, 40, tx, ty - 40);
    UpdateStreaks(*this, kStreaks, 1);
    if (InFrames(f, 20, 29)) SpawnParticles(kMote, 7, tx * 100, ty * 100);
    // A mote leaps out at its first speed, then drifts as fast as its shrinking scale.
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 3);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[3] = p[6] * 100 / 105;
        p[4] += p[5];
        p[6] = p[6] * 100 / 105;
        p[7] -= 5;
    }
    FlashScreen(f, 20, 34, 280 - 8 * f);
    ShakeScreen(f, 20, 39, 40 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
