// A glow swells on one foe while shards burst from it and motes scatter: it may die outright.
#include "skills/20100/EnemySkills20100.h"

CSpell_20110::CSpell_20110(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20110::Animate(int f)
{
    static constexpr ParticleGroup kShards = {0, 299};
    static constexpr ParticleGroup kMotes = {300, 599};
    if (!BeginFrame(f, 80, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/257.png", "img1/Spell/031.png", "img1/Spell/019.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20110.wav");
    }
    SetBlend(kBlendAdd, 255 - 5 * f);
    DrawRotated(tx, ty, 0.7 * f, 0, 2);
    if (f <= 35) {
        static constexpr ParticleBurst kShard = {
            kShards, Fixed(0), Fixed(0),
            {Rand(60, 400), Rand(2, 8), Rand(300, 1200), RandDown(-20, 30), Rand(0, 359), Rand(400, 200), Fixed(14)}, 1};
        SpawnParticles(kShard, 4, tx, ty);
    }
    StepShards(*this, kShards, 0);
    // The motes are born in a square around the target that widens with the frame.
    if (f <= 39) SpawnSpores(*this, kMotes, 5, Rand(tx - 8 * f, 16 * f), Rand(ty - 8 * f, 16 * f));
    StepSpores(*this, kMotes, 1);
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
