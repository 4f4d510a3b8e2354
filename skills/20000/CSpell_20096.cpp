// A fire spell at one foe: three meteors come in twice from three sides, each leaving a trail
// and sparks, and debris flies from the foe.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kMeteors = {0, 99};      // 1, 2 aim (hundredths); 3 distance, 4 direction, 5 size, 6, 7 their steps
constexpr ParticleGroup kTrails = {100, 999};    // 3 scale (two-thousandths)
constexpr ParticleGroup kSparks = {1000, 1999};  // 3 heading, 4 turn, 5 speed, 6 scale, 7 growth, 8 angle, 9 amount
constexpr ParticleGroup kDebris = {2000, 2199};  // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount
constexpr int kMeteorDraws = 16;

constexpr ParticleBurst kPiece = {
    kDebris, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(500, 2500), Rand(5, 70), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)}};

// A trail and four sparks where a meteor was just drawn; `age` is the meteor's, counted up.
void Shed(CSpell& s, int x, int y, int size, int age)
{
    if (int32_t* t = s.SpawnParticle(kTrails)) {
        t[1] = x;
        t[2] = y;
        t[3] = 2 * size;
    }
    for (int k = 0; k < 4; k++) {
        int32_t* w = s.SpawnParticle(kSparks);
        if (!w) return;
        w[1] = x + GetRand(40) - 20;
        w[2] = y + GetRand(40) - 20;
        w[3] = GetRand(359);
        w[4] = GetRand(8) - 4;
        w[5] = 1000 + GetRand(1000);
        w[6] = (17 - age) * 5 + 6;
        w[7] = 2 + GetRand(8);
        w[8] = GetRand(359);
        w[9] = 100 + GetRand(150);
    }
}

}  // namespace

CSpell_20096::CSpell_20096(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20096::Animate(int f)
{
    if (!BeginFrame(f, 88, 50)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/010.png", "img1/Spell/045.png", "img1/Spell/259.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00710.wav");
        LoadSpellSound(1, "bgm1/SE/Spell/20095.wav");
    }
    if (InFrames(f, 20, 39)) SpawnParticles(kPiece, 6, tx * 100, ty * 100);
    StepFlyingPieces(*this, kDebris, 2, 110, 9);
    // A meteor gives its record back after sixteen draws, so the six take records 0, 1, 2 twice
    // and come from three quarters of the circle.
    if (f < 36 && f % 6 == 0) {
        if (int32_t* w = SpawnParticle(kMeteors)) {
            const int r = int(w - scratch) / kMeteors.width;
            w[1] = (tx + 40 - GetRand(80)) * 100;
            w[2] = (ty + 10 - GetRand(80)) * 100;
            w[3] = 30000 + GetRand(60000);
            w[4] = 90 * r + GetRand(60);
            w[5] = w[3] / 33 + 3000;
            w[6] = w[3] / kMeteorDraws;
            w[7] = w[5] / 20;
        }
    }
    for (SkillParticle p : Live(kMeteors)) {
        const double direction = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], direction);
        const int y = OrbitY(p[2], p[3], direction);
        SetBlend(kBlendAlpha, 255);
        DrawRotated(x / 100, y / 100, p[5] / 2000.0, 0, 0);
        DrawRotated(x / 100, y / 100, p[5] / 2000.0, 0, 0);
        p[0]++;
        p[3] -= p[6];
        p[5] -= p[7];
        Shed(*this, x, y, p[5], p[0]);
        if (p[0] == kMeteorDraws + 1) p[0] = 0;
    }
    for (SkillParticle p : Live(kTrails)) {
        SetBlend(kBlendAdd, 40 - 2 * p[0]);
        DrawRotated(p[1] / 100, p[2] / 100, p[3] / 2000.0, 0, 1);
        p[0]++;
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[9]);
        DrawSteady(p[1] / 100, p[2] / 100, p[6] / 1000.0, Degrees(p[8]), 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[5]);
        p[6] += p[7];
        p[9] -= 10;
        p[3] += p[4];
        p[5] = p[5] * 100 / 110;
    }
    FlashScreen(f, 20, 31, 240 - 6 * f);
    FlashScreen(f, 32, 51, 312 - 6 * f);
    int shake = 0;
    if (InFrames(f, 20, 31)) {
        shake = 38 - f;
    } else if (InFrames(f, 32, 47)) {
        shake = 51 - f;
    }
    SetShake(shake);
    PlaySoundAt(f, 1);
    PlaySoundAt(f, 15, 1);
    return ImpactReached(f);
}
