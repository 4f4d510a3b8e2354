// A storm of blows sweeps the whole other side: clouds burst left to right, shedding sparks.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kClouds = {0, 99};    // 3 scale (hundredths), 4 its step, 5 amount
constexpr ParticleGroup kSparks = {100, 999};  // 3, 4 speed, 5 scale (hundredths), 6 amount

// Around the cloud that sheds them, in hundredths.
constexpr ParticleBurst kSparkBurst = {
    kSparks, RandDown(2000, 4000), RandDown(2000, 4000),
    {RandDown(400, 800), RandDown(400, 800), Rand(10, 25), Rand(128, 128), Fixed(0), Fixed(0), Fixed(0)}, 1};

}  // namespace

CSpell_20027::CSpell_20027(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20027::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        // Slot 2 stays empty.
        LoadSpellImage(0, "img1/Spell/005.png");
        LoadSpellImage(1, "img1/Spell/053.png");
        LoadSpellImage(3, "img1/Spell/167.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20027.wav");
    }
    SetBlend(kBlendAdd, 200 - 4 * f);
    // A column of image 3 on the target row stretches 2% taller each frame while its amount falls
    // from 200 by 4 a frame.
    DrawStretched(400, ty, 1.0, 1 + 0.02 * f, 0, 3, false);
    if (f <= 24) {
        if (int32_t* c = SpawnParticle(kClouds)) {
            // Clouds march right 40 pixels a frame: frame 0 lands between -20 and 100 pixels,
            // frame 24 between 940 and 1060, each within 80 pixels of the target row.
            c[1] = 4000 * f - 100 * GetRand(120) + 10000;
            c[2] = (ty - GetRand(160) + 80) * 100;
            c[3] = 33 + GetRand(33);
            c[4] = 10 + GetRand(10);
            c[5] = 128 + GetRand(128);
            // Sparks come only when a cloud record was free, 24 around each cloud; at most 25
            // clouds need 600 of the 900 spark records.
            SpawnParticles(kSparkBurst, 24, c[1], c[2]);
        }
    }
    for (SkillParticle p : Live(kClouds)) {
        AddSprite(p[5], p[1] / 100, p[2] / 100, p[3] / 100.0, 0, 0);
        p[0]++;
        p[3] += p[4];
        p[5] -= 12;
    }
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 1);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[6] -= 7;
    }
    // Shake holds at 20 through frame 14, falls from 20 at frame 15 to 6 at frame 29, then stops.
    if (f <= 14) {
        SetShake(20);
    } else if (f <= 29) {
        SetShake(35 - f);
    } else {
        SetShake(0);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
