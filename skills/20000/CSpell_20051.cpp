// The caster shakes off heaviness, fear and silence and raises five of its stats by a third,
// in an aura, drifting motes and rings rising from it.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kRings = {0, 99};    // whole pixels; 3 scale (thousandths), 4 angle
constexpr ParticleGroup kMotes = {500, 999};  // 3 speed, 4 heading (tenths), 5 turn, 6 scale, 7 amount

constexpr ParticleBurst kMote = {
    kMotes, RandDown(80, 160), RandDown(40, 160),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Fixed(0), Fixed(0), Fixed(0)}};

void Entries(CSpell& s)
{
    static constexpr int kCured[] = {2, 4, 5};  // heaviness, fear, silence
    for (int cured : kCured) {
        s.effects[cured].amount = -1;
        s.effects[cured].chance += 10000;
    }
    for (int stat = 10; stat <= 14; stat++) s.AddEffect(stat, 33, 0, 10000);
}

}  // namespace

CSpell_20051::CSpell_20051(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20051::Animate(int f)
{
    if (!BeginFrame(f, 64, 18)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(0, "img1/Spell/217.png");
        LoadSpellImage(2, "img1/Spell/060.png");
        LoadSpellImage(3, "img1/Spell/012.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20051.wav");
    }
    const double k = 1.2 + 0.03 * f;
    SetBlend(kBlendAdd, f <= 29 ? 12 * f : 600 - 12 * f);
    DrawStretched(tx, ty - 40, k, k, 0, 2);
    // A mote leaps out at its first speed, then drifts as fast as its shrinking scale.
    if (f <= 29) SpawnParticles(kMote, 2, tx * 100, ty * 100);
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 3);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        const int e = p[6] * 100 / 105;
        p[3] = e;
        p[4] += p[5];
        p[6] = e;
        p[7] += 10;
    }
    if (f <= 15 && f % 3 == 0) {
        if (int32_t* w = SpawnParticle(kRings)) {
            const int r = int(w - scratch) / kRings.width;  // rings never die: 0, 1, .., 5 in turn
            w[1] = tx;
            w[2] = ty - 30 * r;
            w[3] = 240 * r;
            w[4] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kRings)) {
        SetBlend(kBlendAdd, 300 - 9 * p[0]);
        DrawTransformed(p[1], p[2], p[3] / 1000.0, p[3] / 3000.0, Degrees(p[4]), 0, false);
        p[0]++;
        p[3] += 40;
        p[4] += 11;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
