// A fire strike at one foe: two claws back away and close on it, eight slashes open around it
// and shrapnel flies.
#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr FangLook kClaws = {{0, 99}, 290, 50, 0};
// Twenty words a record, records 100..499 (scratch words 2000..9999): 1, 2 whole pixels; the
// star's 3 scale, 4 growth, 5 angle, 6 turn (hundredths, degrees); the streak's 7 x scale,
// 8 its growth, 9 y scale, 10 its change, 11 angle.
constexpr ParticleGroup kSlashes = {100, 499, 20};
constexpr ParticleGroup kShrapnel = {1000, 1499};  // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount

constexpr ParticleBurst kPiece = {
    kShrapnel, RandDown(120, 240), RandDown(120, 240),
    {Rand(0, 359), Rand(500, 500), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)}};

}  // namespace

CSpell_20097::CSpell_20097(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20097::Animate(int f)
{
    if (!BeginFrame(f, 60, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/048.png", "img1/Spell/049.png", "img1/Spell/050.png", "img1/Spell/051.png"});
        LoadSpellImage(5, "img1/Spell/133.png");
        LoadSpellImage(6, "img1/Spell/020.png");
        LoadSpellSound(0, "bgm1/SE/Spell/20097.wav");
    }
    StepFangs(*this, f, kClaws);
    for (int k = 0; f == 17 && k < 8; k++) {
        int32_t* w = SpawnParticle(kSlashes);
        if (!w) break;
        w[1] = tx + 60 - GetRand(120);
        w[2] = ty + 60 - GetRand(120);
        w[3] = 33 + GetRand(33);
        w[4] = 1 + GetRand(1);
        w[5] = GetRand(359);
        w[6] = 1 + GetRand(2);
        w[7] = 10 + GetRand(30);
        w[8] = 1 + GetRand(2);
        w[9] = 120 + GetRand(30);
        w[10] = -4 - GetRand(2);
        w[11] = GetRand(359);
    }
    for (SkillParticle p : Live(kSlashes)) {
        SetBlend(kBlendAdd, 400 - 30 * p[0]);
        DrawRotated(p[1], p[2], p[3] / 100.0, Degrees(p[5]), 3);
        DrawRotated(p[1], p[2], p[3] / 75.0, 1.5 * Degrees(p[5]), 3);
        SetBlend(kBlendAdd, 255);
        for (int k = 0; p[9] >= 0 && k < 2; k++) {
            DrawStretched(p[1], p[2], p[7] / 100.0, p[9] / 100.0, Degrees(p[11]), 1);
        }
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[7] += p[8];
        p[9] += p[10];
    }
    if (f == 18) SpawnParticles(kPiece, 80, tx * 100, ty * 100);
    for (SkillParticle p : Live(kShrapnel)) {
        SetBlend(kBlendAlpha, p[7] / 2);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 6);
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 5);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 110;
        p[7] -= 15;
    }
    FlashScreen(f, 18, 27, 280 - 10 * f);
    ShakeScreen(f, 18, 32, 2 * (34 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
