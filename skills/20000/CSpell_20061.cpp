// Nature over the whole other side: the cuts of 20060, fewer and taller, and leaves spreading
// from the middle of the field.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kLeaves = {0, 499};

constexpr ParticleBurst kCut = {
    {1200, 1499}, Fixed(0), Fixed(0),
    {Rand(12000, 24000), Rand(0, 359), Fixed(0), Rand(40, 120), Rand(300, 600), Fixed(0), Fixed(0)}};

}  // namespace

CSpell_20061::CSpell_20061(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20061::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/258.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20061.wav");
    }
    StepOrbitCuts(*this, f <= 28 && f % 2 == 0, kCut, 0);
    // The leaves start at the screen point (400, 280) and spread wider as the frames go on.
    if (f <= 39) {
        const ParticleBurst leaf = {
            kLeaves, RandDown(5 * f, 10 * f), RandDown(5 * f, 10 * f),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)}};
        SpawnParticles(leaf, 3, 40000, 28000);
    }
    StepShardLayer(*this, kLeaves, 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
