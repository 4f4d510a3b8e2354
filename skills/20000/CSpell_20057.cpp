// A spirit blade at one foe: it cuts across the foe on a line 24 degrees below the horizontal
// under a halo, a glare and streaks.
#include <cmath>

#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr double kBladeAngle = 0.41887896;  // 24 degrees
constexpr ParticleGroup kStreaks = {500, 599};  // whole pixels; 3 x scale, 4 angle (tenths), 5 turn, 6 amount, 7 fade
constexpr int kBladeX = 99990;  // the blade's place, hundredths, outside every record
constexpr int kBladeY = 99991;

constexpr ParticleBurst kStreak = {
    kStreaks, Fixed(0), Fixed(0),
    {Rand(50, 320), Rand(0, 3599), RandDown(8, 16), Fixed(500), RandDown(-12, 6), Fixed(0), Fixed(0)}, 1};

}  // namespace

CSpell_20057::CSpell_20057(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20057::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    int32_t& x = scratch[kBladeX];
    int32_t& y = scratch[kBladeY];
    if (f == 1) {
        // 800 pixels back along the blade's line from the point it crosses.
        x = static_cast<int32_t>(tx * 100 - std::cos(kBladeAngle) * 80000);
        y = static_cast<int32_t>(ty * 100 - 4000 - std::sin(kBladeAngle) * 80000);
        LoadSpellImage(3, "img1/Spell/059.png");
        LoadSpellImage(4, "img1/Spell/060.png");
        LoadSpellImage(6, "img1/Spell/062.png");
        LoadSpellImage(7, "img1/Spell/214.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00525.wav");
    }
    if (InFrames(f, 10, 59)) AddSprite(305 - 5 * f, tx, ty - 40, 4 + 0.03 * (f - 10), 0, 6);
    if (InFrames(f, 17, 23)) SpawnParticles(kStreak, 3, tx, ty - 40);
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 100.0, 2.0, TenthDegrees(p[4]), 7);
        p[0]++;
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] += p[7];
        if (p[6] < 1) p[0] = 0;
    }
    if (InFrames(f, 10, 49)) {
        SetBlend(kBlendAdd, 320 - 6 * f);
        for (int k = 0; k < 4; k++) DrawRotated(tx, ty - 40, 0.4 + 0.005 * f, 0, 4);
    }
    if (InFrames(f, 10, 29)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(x / 100, y / 100, 1.6, 2.4 - 0.03 * f, kBladeAngle, 3);
        x = static_cast<int32_t>(std::cos(kBladeAngle) * 12000 + x);
        y = static_cast<int32_t>(std::sin(kBladeAngle) * 12000 + y);
    }
    FlashScreen(f, 10, 25, 260 - 10 * f);
    ShakeScreen(f, 10, 34, 2 * (35 - f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
