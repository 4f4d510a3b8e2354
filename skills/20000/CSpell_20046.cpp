// A cold bite at one foe: two fangs back away and close on it, and the caster drinks what the
// bite took, a tenth more for each level above 1.
#include "skills/20000/EnemySkills20000.h"

namespace {

// One fang starts 100 pixels below the bite's point and one 100 above it.
constexpr FangLook kFangs = {{0, 99}, 270, 60, 40};
constexpr ParticleGroup kShards = {100, 499};

constexpr ParticleBurst kShard = {
    kShards, RandDown(100, 200), RandDown(60, 200),
    {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)}};

}  // namespace

CSpell_20046::CSpell_20046(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, nullptr, EnemyPowerRule::kFixed);
}

int CSpell_20046::Animate(int f)
{
    if (!BeginFrame(f, 60, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/238.png", "img1/Spell/017.png", "img1/Spell/030.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20046.wav");
    }
    if (f >= 20) AddSprite(600 - 10 * f, tx, ty - 40, 2.0, 0, 2);
    if (f == 20) SpawnParticles(kShard, 50, tx * 100, ty * 100);
    StepShardLayer(*this, kShards, 1);
    StepFangs(*this, f, kFangs);
    FlashScreen(f, 20, 34, 280 - 8 * f);
    ShakeScreen(f, 20, 39, 40 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20046::OnImpact()
{
    DrainTargetDamage(*this, level - 1);
}
