// Heavy drops fall on one foe and splash: it grows heavy, and its defence and mind sink.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kDrops = {0, 99};        // 5 scale (hundredths), 6 amount; 3, 4 velocity
constexpr ParticleGroup kSplashes = {1000, 1499};  // 3, 4 velocity, 5 scale, 6 growth, 7 amount, 8 angle, 9 kind

constexpr ParticleBurst kDrop = {
    kDrops, RandDown(40, 80), RandDown(-210, 60),
    {Fixed(0), Fixed(0), Rand(15, 15), Fixed(0), Fixed(0), Fixed(0), Fixed(0)}};

void Entries(CSpell& s)
{
    s.AddEffect(2, 5000, 0, 100);
    s.AddEffect(11, -50, 0, 100);
    s.AddEffect(13, -50, 0, 100);
}

void SpawnSplash(CSpell& s, int x, int y)
{
    int32_t* w = s.SpawnParticle(kSplashes);
    if (!w) return;
    w[1] = x;
    w[2] = y;
    w[3] = 300 - GetRand(600);
    w[4] = -GetRand(200);
    w[5] = 20 + GetRand(20);
    w[6] = 0;
    w[7] = GetRand(40);
    w[8] = GetRand(359);
    w[9] = GetRand(1) == 0 ? 1 : 0;
}

}  // namespace

CSpell_20035::CSpell_20035(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20035::Animate(int f)
{
    if (!BeginFrame(f, 90, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/014.png", "img1/Spell/021.png"});
        // The drops sound like the later skill whose number the file carries.
        LoadSpellSound(0, "bgm2/SE/Spell/20099.wav");
    }
    if (f <= 24 && f % 8 == 0) SpawnParticles(kDrop, 1, GetTargetScreenX() * 100, GetTargetScreenY() * 100);
    // A drop falls for 24 frames, then lies flattened where it landed.
    for (SkillParticle p : Live(kDrops)) {
        SetBlend(kBlendAdd, p[6]);
        if (p[0] < 24) {
            DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 0);
        } else {
            DrawStretched(p[1] / 100, p[2] / 100, p[5] / 33.0, p[5] / 100.0, 0, 0);
        }
        p[0]++;
        if (p[0] < 24) {
            p[1] += p[3];
            p[2] += p[4];
        }
        p[4] += 100;
        p[6] += f < 70 ? 15 : -50;
        if (p[0] == 24) {
            for (int k = 0; k < 8; k++) SpawnSplash(*this, p[1], p[2]);
        }
    }
    for (SkillParticle p : Live(kSplashes)) {
        SetBlend(kBlendAdd, p[9] == 0 ? p[7] : p[7] * 2 / 3);
        DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[8]), 1);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[5] += p[6];
        p[4] -= 16;
        p[7] += p[0] < 20 ? 3 : -3;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
