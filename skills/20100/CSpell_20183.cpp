// Gusts blow in from the left and ghosts wheel across the row: a nether blow on a row of foes
// that may frighten them.
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20183::CSpell_20183(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20183::Animate(int f)
{
    static constexpr ParticleGroup kGusts = {100, 199};
    // Hundredths; 1, 2 the centre, 3 its drift, 4 radius, 5 angle, 6 turn
    static constexpr ParticleGroup kGhosts = {0, 99};
    static constexpr ParticleBurst kGhost = {
        kGhosts, Fixed(0), Fixed(-40),
        {Rand(0, 800), Rand(2400, 10000), Rand(0, 359), RandSigned(2, 5, 1), Fixed(0), Fixed(0), Fixed(0)}};
    if (!BeginFrame(f, 80, 24)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(1, "img1/Spell/306.png");
        LoadSpellImage(2, "img1/Spell/271.png");
        LoadSpellImage(3, "img1/Spell/307.png");
        LoadSpellImage(4, "img1/Spell/075.png");
        LoadSpellSound(0, "bgm2/SE/Spell/20132.wav");
    }
    if (f <= 50) {
        for (int k = 0; k < 2; k++) SpawnGust(*this, kGusts, RandDown(ty + 120, 320), Rand(40, 100));
    }
    StepGusts(*this, kGusts, 4);
    if (f <= 36 && f % 4 == 0) SpawnParticles(kGhost, 1, 0, ty * 100);
    // A ghost's light rises over its first nine frames and then ebbs away.
    for (SkillParticle p : Live(kGhosts)) {
        auto k = [&](int n) { return p[0] <= 9 ? n * p[0] : 480 - 12 * p[0]; };
        const double a = Degrees(p[5]);
        const int x = static_cast<int>(p[1] + std::cos(a) * p[4] / 3) / 100;
        const int y = static_cast<int>(p[2] + std::sin(a) * p[4]) / 100;
        AddSprite(k(30), x, y, 40 / 66.0, 0, 1);
        AddSprite(k(12), x, y, 0.4, 0, 1);
        AddSprite(k(12), x + 40, y, 0.5, 0, 2);
        SetBlend(kBlendAdd, k(8));
        DrawStretched(x + 24, y, 2.0, 6 - 0.1 * p[0], 0, 3);
        ResetBlend();
        p[0]++;
        p[1] += p[3];
        p[4] = p[4] * 102 / 100;
        p[5] += p[6];
    }
    FlashScreen(f, 6, 15, 180 - 10 * f);
    ShakeScreen(f, 4, 49, 12);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
