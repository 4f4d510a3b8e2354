// A cold bite at one foe: two fangs back away and close on it, and the caster drinks what the
// bite took, a tenth more for each level above 1.
#include <cmath>

#include "battle/CBattleManager.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kFangs = {0, 99};     // 3 heading, 4 speed, 5 pull, 6 scale, 7 growth, 8 amount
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
    StepShards(*this, kShards, 1);
    // One fang starts 100 pixels below the bite's point and one 100 above it.
    if (f == 0) {
        for (int k = 0; k < 2; k++) {
            int32_t* w = SpawnParticle(kFangs);
            if (!w) break;
            w[3] = 270 + 180 * k;
            w[4] = -4000;
            w[5] = 500;
            w[6] = 60;
            w[7] = 4;
            w[8] = 0;
            w[1] = static_cast<int32_t>((tx - 100 * std::cos(Degrees(w[3]))) * 100);
            w[2] = static_cast<int32_t>((ty - 40 - 100 * std::sin(Degrees(w[3]))) * 100);
        }
    }
    for (SkillParticle p : Live(kFangs)) {
        SetBlend(kBlendAdd, p[8]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[3] - 90), 2);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[3] - 90), 0);
        p[0]++;
        p[1] = static_cast<int32_t>(std::cos(Degrees(p[3])) * p[4] + p[1]);
        p[2] = static_cast<int32_t>(std::sin(Degrees(p[3])) * p[4] + p[2]);
        if (f < 18) p[6] += p[7];
        if (f == 18) p[4] /= 3;
        if (f < 20) {
            p[8] += 12;
            p[4] += p[5];
        } else {
            p[8] -= 5;
            p[4] = p[4] * 100 / 110;
        }
    }
    FlashScreen(f, 20, 34, 280 - 8 * f);
    ShakeScreen(f, 20, 39, 40 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20046::OnImpact()
{
    const int a = battle->actorSlot;
    const int b = battle->targetSlot;
    if (a < 0 || a >= kBattleSlots || b < 0 || b >= kBattleSlots) return;
    if (battle->pendingHp[b] <= 0) return;
    // Not 1: the caster's heal lands without a number over it.
    battle->hitFlags[a] = 100;
    const int64_t p = -battle->pendingHp[b];
    battle->pendingHp[a] = p + (p / 10) * (level - 1);
}
