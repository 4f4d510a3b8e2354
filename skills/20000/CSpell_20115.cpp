// Light gathers on the middle of the enemies' side for a long while and bursts over the whole
// other side; the caster waits long after.
#include <cmath>

#include "Kit.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20115::CSpell_20115(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20115::Animate(int f)
{
    static constexpr ParticleGroup kInflow = {0, 199};       // 3 speed, 4 direction, 5 scale (200ths), 6 alpha
    static constexpr ParticleGroup kSpiral = {1000, 1499};   // 3 direction, 4 distance, 5 radial speed, 6 size, 7 angle, 8 spin
    static constexpr ParticleGroup kSparks = {2000, 2199};   // 3 scale, 4 growth (hundredths), 5 angle, 6 alpha
    if (!BeginFrame(f, 148, 100)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        // Slot 2 stays empty: nothing is drawn from it.
        LoadSpellImage(0, "img2/Spell/326.png");
        LoadSpellImage(1, "img1/Spell/014.png");
        LoadSpellImage(3, "img2/Spell/317.png");
        LoadSpellImage(4, "img2/Spell/327.png");
        LoadSpellImage(5, "img1/Spell/014.png");
        LoadSpellImage(6, "img2/Spell/328.png");
        LoadSpellSound(0, "bgm2/SE/Spell/20115.wav");
    }
    const bool outward = f >= 70;
    if (outward) {
        // The core's scale is negative before frame 79 and goes to the kit as it is.
        SetBlend(kBlendAdd, 2250 - 25 * f);
        DrawRotaGraph(400, 310, 0.5 * (f - 80) + 0.5, 0, Image(3), 0, 0);
    }
    const double outer = 0.6 + 0.03 * f;
    SetBlend(kBlendAdd, outward ? 1200 - 10 * f : 5 * f);
    DrawTransformed(400, 310, outer, outer / 3, Degrees(outward ? -6 * f : 3 * f), 0);
    const double inner = 0.4 + 0.02 * f;
    SetBlend(kBlendAdd, outward ? 1200 - 10 * f : 5 * f - 50);
    DrawTransformed(400, 280, inner, inner / 3, Degrees(outward ? 10 * f : -5 * f), 0);
    if (!outward) DrawLine(400, 310, 400, 310 - 20 * f, GetColor(150, 255, 150), 1);

    const bool shown = f < 140;
    if (f >= 68 && f % 2 == 0) {
        const ParticleBurst sparks = {kSparks, Fixed(0), Fixed(0), {Fixed(1), Rand(30, 30), Rand(0, 359), Rand(80, 40)}};
        SpawnParticles(sparks, 2, 40000, 28000);
    }
    for (SkillParticle p : Live(kSparks)) {
        if (!shown) break;
        SetBlend(kBlendAdd, p[6]);
        DrawSteady(p[1] / 100, p[2] / 100, p[3] / 100.0, Degrees(p[5]), 6);
        p[0]++;
        p[3] += p[4];
        p[6] -= 8;
    }

    // The inflow heads for (320, 240), whole degrees cut from the arc tangent.
    if (f <= 49) {
        for (int n = 0; n < 3; n++) {
            int32_t* w = SpawnParticle(kInflow);
            if (!w) break;
            const int x = GetRand(800);
            const int y = GetRand(600) - 20;
            w[1] = x * 100;
            w[2] = y * 100;
            w[3] = 400 + GetRand(600);
            w[4] = static_cast<int>(std::atan2(240.0 - y, 320.0 - x) * 180 / 3.14);
            w[5] = 5 + GetRand(45);
            w[6] = 100 + GetRand(100);
        }
    }
    for (SkillParticle p : Live(kInflow)) {
        if (!shown) break;
        SetBlend(kBlendAdd, p[6]);
        DrawSteady(p[1] / 100, p[2] / 100, p[5] / 200.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 107;
        if (f == 70) {
            p[4] += 180;
            p[3] = 2400 + GetRand(1200);
        }
    }

    if (f <= 54) {
        const ParticleBurst spiral = {kSpiral, Fixed(0), Fixed(0),
                                      {Rand(0, 359), Rand(30000, 20000), RandDown(-2000, 1500), Rand(20, 15), Rand(0, 359),
                                       Rand(8, 8)}};
        SpawnParticles(spiral, 1, 0, 0);
    }
    for (SkillParticle p : Live(kSpiral)) {
        if (!shown) break;
        const double direction = Degrees(p[3]);
        const int x = OrbitX(40000, p[4], direction) / 100;
        const int y = OrbitY(28000, p[4], direction) / 100;
        SetBlend(kBlendAdd, 255);
        DrawRotated(x, y, p[6] / 100.0, Degrees(p[7]), 4);
        DrawRotated(x, y, p[6] / 32.0, Degrees(p[7]), 5);
        p[0]++;
        p[4] += p[5];
        p[5] = p[5] * 100 / 108;
        p[6] -= 1;
        p[7] += p[8];
        if (f == 70) p[5] = 2000 + GetRand(2000);
    }
    ResetBlend();

    FlashScreen(f, 120, 139, 12 * f - 1430);
    FlashScreen(f, 140, 147, 2220 - 15 * f);
    // Written as computed: -1 at frame 10, which the shake turns into no offset.
    if (InFrames(f, 10, 69)) {
        SetShake((f - 20) / 5 + 1);
    } else {
        ShakeScreen(f, 70, 139, 20);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
