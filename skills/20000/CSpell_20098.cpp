// A magic sweep along a row of foes that may frighten or kill: waves run across the row from
// the left, speeding up and swelling, and shed sparks as they go.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kWaves = {0, 99};     // 3 speed (hundredths a frame), 4 x scale, 5 y scale (hundredths)
constexpr ParticleGroup kSparks = {100, 999};  // 3 amount, 4 scale (thousandths), 5 heading, 6 speed

constexpr ParticleBurst kSpark = {
    kSparks, Fixed(0), Fixed(0),
    {Rand(200, 150), Rand(120, 240), Rand(0, 359), Rand(400, 2000), Fixed(0), Fixed(0), Fixed(0)}};

void Entries(CSpell& s)
{
    s.AddEffect(4, 16000, 0, 100);
    s.AddEffect(6, 100, 0, 50);
}

}  // namespace

CSpell_20098::CSpell_20098(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20098::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(3, "img1/Spell/078.png");
        LoadSpellImage(4, "img1/Spell/118.png");
        LoadSpellImage(5, "img1/Spell/111.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20098.wav");
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[3]);
        DrawRotated(p[1] / 100, p[2] / 100, p[4] / 1000.0, 0, 3);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[5]), p[6]);
        p[6] = p[6] * 100 / 120;
        p[4] = p[4] * 100 / 105;
        if (p[4] < 20) p[0] = 0;
    }
    if (f < 20 && f % 4 == 0) {
        if (int32_t* w = SpawnParticle(kWaves)) {
            w[1] = -10000;
            w[2] = (ty + 80 - GetRand(160)) * 100;
            w[3] = 7000;
            w[4] = 200;
            w[5] = 500;
        }
    }
    // Waves are never freed: they run off the right edge and go on shedding sparks there.
    for (SkillParticle p : Live(kWaves)) {
        SetBlend(kBlendAdd, 255 - 8 * p[0]);
        DrawStretched(400, p[2] / 100, 1.2, 0.2, 0, 5);
        SetBlend(kBlendAlpha, 128);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 100.0, p[5] / 100.0, 0, 4);
        SetBlend(kBlendAdd, 255);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 100.0, p[5] / 100.0, 0, 4);
        p[0]++;
        p[1] += p[3];
        p[3] = p[3] * 110 / 100;
        p[5] = p[5] * 110 / 100;
        SpawnParticles(kSpark, 5, p[1], p[2]);
    }
    int shake = 0;
    if (f <= 19) {
        shake = 20;
    } else if (f <= 29) {
        shake = 2 * (30 - f);
    }
    SetShake(shake);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
