// The caster spends itself: motes gather on it and it bursts in a blast of shards and sparks.
// Every front-row member it hits takes the caster's whole HP as damage, and it is left with 1.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};        // 1, 2 centre; 3 radius, 4 bearing, 5 scale, 6 shrink, 7 amount, 8 life
constexpr ParticleGroup kSparks = {200, 499};    // 1, 2 centre; 3 radius, 4 bearing, 5 scale, 6 amount, 7 fade
constexpr ParticleGroup kShards = {1500, 1599};  // whole pixels; 3 x scale, 4 angle (tenths), 5 spin, 6 amount, 7 fade

constexpr ParticleBurst kMote = {
    kMotes, Fixed(0), Fixed(-40),
    {Rand(20000, 20000), Rand(0, 359), Rand(100, 400), Rand(2, 8), Fixed(280), Rand(10, 25), Fixed(0)}};
constexpr ParticleBurst kShard = {
    kShards, Fixed(0), Fixed(0),
    {Rand(50, 200), Rand(0, 3599), RandDown(8, 16), Fixed(500), RandDown(-12, 6), Fixed(0), Fixed(0)}, 1};

}  // namespace

CSpell_20034::CSpell_20034(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20034::Animate(int f)
{
    if (!BeginFrame(f, 85, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/232.png", "img1/Spell/214.png", "img1/Spell/132.png", "img1/Spell/207.png",
                         "img1/Spell/053.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20034.wav");
    }
    if (InFrames(f, 15, 34)) {
        const int s = f - 15;
        AddSprite(12 * s, tx, ty - 40, 1.5 + 0.08 * s, 0, 2);
        AddSprite(6 * s, tx, ty - 40, 20 - s, 0, 0);
    }
    if (f >= 35) AddSprite(300 - 10 * (f - 35), tx, ty - 40, 4 + 0.04 * (f - 35), 0, 0);
    if (f <= 34) SpawnParticles(kMote, 2, tx * 100, ty * 100);
    for (SkillParticle p : Live(kMotes)) {
        const double bearing = Degrees(p[4]);
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(OrbitX(p[1], p[3], bearing) / 100, OrbitY(p[2], p[3], bearing) / 100, p[5] / 1000.0, 0, 2);
        p[0]++;
        p[3] = p[3] * 100 / (p[6] + 100);
        p[5] = p[5] * 100 / (p[6] + 100);
        p[7] -= 10;
        if (p[0] >= p[8]) p[0] = 0;
    }
    if (f == 35) SpawnParticles(kShard, 48, tx, ty - 40);
    for (SkillParticle p : Live(kShards)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 100.0, 2.0, TenthDegrees(p[4]), 1);
        p[0]++;
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] += p[7];
    }
    // The sparks fly out further and shrink from a smaller start the later they come.
    if (InFrames(f, 35, 49)) {
        const int s = f - 35;
        const int size = 110 - 2 * f;
        const ParticleBurst spark = {
            kSparks, Fixed(0), Fixed(0),
            {Rand(2000 * s, 2000 * s + 8000), Rand(0, 359), Rand(size, size), Rand(200, 120), Rand(6, 3), Fixed(0),
             Fixed(0)}};
        SpawnParticles(spark, 12, tx * 100, ty * 100);
    }
    for (SkillParticle p : Live(kSparks)) {
        const double bearing = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], bearing) / 100;
        const int y = OrbitY(p[2], p[3], bearing) / 100;
        SetBlend(kBlendAdd, p[6]);
        DrawRotated(x, y, p[5] / 100.0, 0, 3);
        DrawRotated(x, y, p[5] / 150.0, 0, 4);
        p[0]++;
        p[5] += 1;
        p[6] -= p[7];
    }
    FlashScreen(f, 35, 54, 330 - 6 * f);
    ShakeScreen(f, 35, 69, (70 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20034::OnImpact()
{
    CUnit* caster = battle->GetUnit(battle->actorSlot);
    if (!caster) return;
    for (int slot = 0; slot < kFrontSlots; slot++) {
        if (battle->hitFlags[slot] >= 1) battle->pendingHp[slot] = caster->hp;
    }
    caster->hp = 1;
}
