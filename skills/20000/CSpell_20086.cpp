// A wind strike at one foe: a charge gathers up and to the left, a bolt comes down on a core
// beside the foe and the core bursts in sparks and shards.
#include "Kit.h"
#include "skills/1300/SubSpells1300.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kCore = {5000, 5099};    // whole pixels, never moving
constexpr ParticleGroup kBolt = {5100, 5199};    // whole pixels; 3 distance, 4 direction, 5 distance step
constexpr ParticleGroup kSparks = {5200, 5999};  // the streaks of the burst
constexpr ParticleGroup kShards = {6000, 6999};  // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount

constexpr StreakRolls kSparkRolls = {
    Rand(50, 600), Rand(2, 14), Rand(300, 1200), RandDown(-60, 30), Rand(0, 359), Rand(400, 200),
};
constexpr ParticleBurst kShard = {
    kShards, Fixed(0), Fixed(0),
    {Rand(0, 359), Rand(2000, 4000), Rand(5, 30), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)}};

}  // namespace

CSpell_20086::CSpell_20086(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20086::Animate(int f)
{
    if (!BeginFrame(f, 60, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(4, "img1/Spell/165.png");
        LoadSpellImage(5, "img1/Spell/055.png");
        LoadSpellImage(6, "img1/Spell/039.png");
        LoadSpellImage(7, "img1/Spell/182.png");
        LoadSpellImage(8, "img1/Spell/062.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00590.wav");
    }
    if (f <= 19) {
        SetBlend(kBlendAdd, 10 * f);
        DrawRotated(tx - 120, ty - 360, 2 + 0.05 * f, 0, 6);
        DrawRotated(tx - 120, ty - 360, 2 + 0.05 * f, 0, 6);
    }
    if (f == 20) {
        if (int32_t* w = SpawnParticle(kCore)) {
            w[1] = tx + 20 - GetRand(40);
            w[2] = ty - 20 - GetRand(40);
        }
    }
    // The core launches the bolt on its first frame and bursts on its fifth.
    for (SkillParticle p : Live(kCore)) {
        const int age = p[0];
        if (age >= 10) {
            SetBlend(kBlendAdd, 340 - 10 * age);
            DrawRotated(p[1], p[2], 2, 0, 6);
            SetBlend(kBlendAdd, 300 - 10 * age);
            DrawRotated(p[1], p[2], 2 + 0.1 * (age - 10), 0, 8);
        }
        if (age == 1) {
            if (int32_t* b = SpawnParticle(kBolt)) {
                b[1] = p[1];
                b[2] = p[2];
                b[3] = 2000;
                b[4] = 240;
                b[5] = -400;
            }
        }
        if (age == 5) {
            SpawnStreaks(*this, kSparks, kSparkRolls, 30, p[1], p[2]);
            SpawnParticles(kShard, 12, p[1] * 100, p[2] * 100);
        }
        p[0]++;
    }
    // The bolt reaches the core on its sixth frame and flies on past it.
    for (SkillParticle p : Live(kBolt)) {
        const double direction = Degrees(p[4]);
        SetBlend(kBlendAdd, 255);
        DrawStretched(OrbitX(p[1], p[3], direction), OrbitY(p[2], p[3], direction), 128 / 60.0, 128 / 30.0, direction,
                      4);
        p[0]++;
        p[3] += p[5];
    }
    StepFlyingPieces(*this, kShards, 7, 120, 15);
    UpdateStreaks(*this, kSparks, 5);
    FlashScreen(f, 20, 39, 320 - 8 * f);
    ShakeScreen(f, 20, 43, 44 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
