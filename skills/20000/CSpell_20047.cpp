// A nether bite at one foe that may kill at once: a maw closes on it in a spray of shards.
// Its hook would heal the caster when the bite fells the foe, but the battle clears every down
// flag before the hook runs, so nothing is left to heal on.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kShards = {0, 499};
constexpr int kMawScale = 99990;  // a word outside the shards' records, thousandths

void Entries(CSpell& s)
{
    s.AddEffect(6, 1000, 0, s.level + 87);
}

}  // namespace

CSpell_20047::CSpell_20047(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries, EnemyPowerRule::kFixed);
}

int CSpell_20047::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    int32_t& maw = scratch[kMawScale];
    if (f == 0) {
        maw = 5500;
        LoadSpellImages({"img1/Spell/027.png", "img1/Spell/114.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20047.wav");
    }
    AddSprite(20 * f, tx, ty - 40, maw / 1000.0, 0, 0);
    maw = maw * 100 / (f / 3 + 101);
    AddSprite(320 - 10 * f, tx, ty - 40, 0.5 * f, 0, 1);
    if (f <= 39) {
        const ParticleBurst shard = {
            kShards, RandDown(15 * f, 30 * f), RandDown(15 * f, 30 * f),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)}};
        SpawnParticles(shard, 3, tx * 100, ty * 100);
    }
    StepShardLayer(*this, kShards, 0);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
