// Spirit magic along a row of foes: an unseen guide sweeps across the screen shedding sparks
// and rings, and each ring lets off a column of motes. Each of five stats may fall by a quarter,
// each on a one-in-three draw of its own.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kGuide = {0, 99};       // 3 speed, 4 heading (tenths), 5 turn
constexpr ParticleGroup kSparks = {500, 999};   // 3 heading, 4 speed, 6 scale, 7 amount
constexpr ParticleGroup kRings = {1000, 1099};  // 3 size (hundredths), 4 amount
constexpr ParticleGroup kMotes = {1100, 1499};  // 3 speed, 4 heading, 5 scale, 6 amount

constexpr ParticleBurst kSpark = {
    kSparks, RandDown(3000, 6000), RandDown(3000, 6000),
    {Rand(0, 359), Rand(500, 2000), Fixed(0), Rand(1, 12), Rand(200, 200), Fixed(0), Fixed(0)}, 1};
constexpr ParticleBurst kRing = {
    kRings, RandDown(4000, 8000), RandDown(4000, 8000),
    {Fixed(66), Fixed(360), Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0)}, 1};

void Entries(CSpell& s)
{
    for (int stat = 10; stat <= 14; stat++) {
        if (GetRand(2) == 0) s.AddEffect(stat, -25, 0, 5 * s.level + 75);
    }
}

}  // namespace

CSpell_20055::CSpell_20055(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20055::Animate(int f)
{
    if (!BeginFrame(f, 120, 70)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(4, "img1/Spell/053.png");
        LoadSpellImage(5, "img1/Spell/151.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20055.wav");
        if (int32_t* w = SpawnParticle(kGuide)) {
            w[1] = -12000;
            w[2] = GetTargetScreenY() * 100 - 6000;
            w[3] = 2000;
            w[4] = 120;
            w[5] = -4;
        }
    }
    // The guide enters from the left edge and leaves on the right; it is never drawn.
    for (SkillParticle g : Live(kGuide)) {
        g[0]++;
        StepAlong(g[1], g[2], TenthDegrees(g[4]), g[3]);
        g[4] += g[5];
        SpawnParticles(kSpark, 5, g[1], g[2]);
        if (g[0] % 12 == 0) SpawnParticles(kRing, 1, g[1], g[2]);
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 4);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 110;
        p[7] -= 9;
    }
    for (SkillParticle p : Live(kRings)) {
        SetBlend(kBlendAdd, p[4]);
        DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 100.0, p[3] / 300.0, 0, 5, false);
        p[0]++;
        p[3] += 2;
        p[4] -= 20;
        const int age = p[0];
        if (age > 9) continue;
        if (int32_t* m = SpawnParticle(kMotes)) {
            m[1] = p[1];
            m[2] = p[2] - 120 * age;
            m[3] = GetRand(800);
            m[4] = GetRand(359);
            m[5] = 72 - 6 * age;
            m[6] = 360;
        }
    }
    // The heading, not the speed, shrinks: every mote bends to the right at its own speed.
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, p[6]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 5);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[4] = p[4] * 100 / 110;
        p[6] -= 10;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
