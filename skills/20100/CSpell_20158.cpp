// An eye opens on the target among petals and circling blades under a violet wash: a heavy
// nether blow that may take the target's life.
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20158::CSpell_20158(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20158::Animate(int f)
{
    static constexpr PetalLook kPetals = {{1000, 1199}, 5, 60, 32, INT32_MAX};
    // Hundredths around the target; 3 radius, 4 angle, 5 scale (thousandths), 6 radius divisor,
    // 7 spin, 8 scale change.
    static constexpr ParticleGroup kOrbiters = {0, 99};
    if (!BeginFrame(f, 90, 50)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/026.png", "img1/Spell/027.png", "img1/Spell/244.png", "img1/Spell/084.png",
                         "img1/Spell/159.png", "img2/Spell/318.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/20158.wav");
    }
    // The eye fades in with the frame and closes together from frame 80.
    const bool closing = f >= 80;
    const int closingAmount = 255 - 25 * (f - 80);
    AddSprite(closing ? closingAmount : 10 * f, tx, ty, 2, 0, 3);
    AlphaSprite(closing ? closingAmount : 10 * f, tx, ty, 1, Degrees(3 * f), 2);
    AddSprite(closing ? closingAmount : 4 * f, tx, ty, 0.8, 0, 3);
    AlphaSprite(closing ? closingAmount : 6 * f, tx, ty, 0.1 + 0.05 * f, 0, 4);
    if (f <= 70) SpawnPetals(*this, kPetals.pool, 1, tx, ty, Rand(800, 200), Rand(250, 150), RandDown(-8, 10), RandDown(-70, 1));
    StepPetals(*this, f, kPetals);
    if (f <= 60) {
        const ParticleBurst orbiter = {
            kOrbiters, Fixed(0), Fixed(0),
            {Rand(60000 + 1000 * f, 60000), Rand(0, 359), Rand(400, 4000), Rand(106 + f / 8, 6), Rand(-4, 8), RandDown(0, 10),
             Fixed(0)}};
        SpawnParticles(orbiter, 2, 0, 0);
    }
    for (SkillParticle p : Live(kOrbiters)) {
        const double a = Degrees(p[4]);
        const int x = static_cast<int>(tx * 100 + std::cos(a) * p[3]) / 100;
        const int y = static_cast<int>(ty * 100 + std::sin(a) * p[3]) / 100;
        AlphaSprite(255, x, y, p[5] / 1000.0, 0, 0);
        AlphaSprite(255, x, y, p[5] / 1250.0, 0, 1);
        AddSprite(3 * p[0], x, y, p[5] / 800.0, 0, 3);
        p[0]++;
        p[3] = p[3] * 100 / p[6];
        p[5] = p[5] * 100 / 109 + p[8];
        p[4] += p[7];
        if (p[5] < 0) p[0] = 0;
    }
    FlashScreen(f, 30, 79, 3 * f - 90, GetColor(150, 50, 255));
    // The fall of the shake runs four frames below 0 before it stops; the frame services read a
    // negative amplitude as a small shake of its own.
    int shake = 0;
    if (f <= 59) {
        shake = f / 2;
    } else if (f <= 88) {
        shake = 84 - f;
    }
    SetShake(shake);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
