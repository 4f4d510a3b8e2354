// A sting at one foe that poisons: the needle falls, the target bursts in a splash of drops.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr ParticleGroup kDroplets = {0, 47};    // 3, 4 speed, 5 scale, 6 amount
constexpr ParticleGroup kSplash = {100, 199};   // whole pixels; 3 x scale, 4 its step, 5 y scale, 6 its step, 7 angle, 8 amount

constexpr ParticleBurst kSplashBurst = {
    kSplash, Fixed(0), Fixed(0),
    {Rand(100, 240), Rand(2, 10), Rand(600, 400), RandDown(-32, 32), Rand(0, 180), Rand(400, 200), Fixed(0)}, 1};
constexpr ParticleBurst kDropletBurst = {
    kDroplets, Fixed(0), Fixed(0),
    {Rand(-600, 1200), Rand(-400, 1400), Rand(10, 20), Rand(250, 200), Fixed(0), Fixed(0), Fixed(0)}};

constexpr double kDown = 1.5707961;

void Entries(CSpell& s)
{
    s.effects[0].amount += 18000;
    s.effects[0].chance += 100;
}

}  // namespace

CSpell_20002::CSpell_20002(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20002::Animate(int f)
{
    if (!BeginFrame(f, 64, 26)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 128);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png", "img1/Spell/113.png",
                         "img1/Spell/075.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20002.wav");
    }
    if (InFrames(f, 7, 16)) {
        SetBlend(kBlendAdd, 510 - 30 * f);
        DrawRotated(tx, ty + 10 * f - 370, 1.5, kDown, 0);
        DrawRotated(tx, ty + 10 * f - 370, 1.5, kDown, 0);
        SetBlend(kBlendAdd, 510 - 30 * f);
        DrawRotated(tx, ty + 35 * f - 665, 0.5, kDown, 1);
    }
    if (f >= 20) {
        const double scale = 3.2 + 0.025 * (f - 20);
        SetBlend(kBlendAdd, 395 - 7 * f);
        DrawStretched(tx, ty, scale, scale / 3, 0, 2);
        DrawStretched(tx, ty, scale, scale / 3, 0, 2);
    }
    if (f == 20) SpawnParticles(kSplashBurst, 40, tx, ty);
    for (SkillParticle p : Live(kSplash)) {
        SetBlend(kBlendAdd, p[8]);
        DrawStretched(p[1], p[2], p[3] / 1000.0, p[5] / 1000.0, Degrees(p[7]), 3);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= 14;
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
    if (f == 20) SpawnParticles(kDropletBurst, 48, tx * 100, ty * 100);
    for (SkillParticle p : Live(kDroplets)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 4);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[4] -= 60;
        p[6] -= 14;
    }
    FlashScreen(f, 20, 29, 240 - 8 * f);
    ShakeScreen(f, 20, 39, (45 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
