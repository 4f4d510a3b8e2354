// A blade falls on one foe in a trail, with sparks and slashes: the foe loses as much maximum
// HP as the damage it takes.
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

// The target's screen position is read once per frame, and every burst, the blade and the slashes
// below are placed from it.
CSpell_20149::CSpell_20149(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20149::Animate(int f)
{
    static constexpr ParticleGroup kBlade = {0, 99};
    static constexpr ParticleGroup kTrail = {100, 999};
    // Whole pixels; 3 x scale, 4 its growth, 5 y scale, 6 its change (thousandths), 7 angle,
    // 8 amount, 9 its fall.
    static constexpr ParticleGroup kSlashes = {1000, 1199};
    // 3 direction, 4 speed (hundredths), 5 scale (hundredths), 6 angle, 7 amount.
    static constexpr ParticleGroup kSparksA = {1200, 1499};
    // Every second record of 4000..4199: 3 speed, 4 direction, 5 scale, 6 angle, 7 spin, 8 amount.
    static constexpr ParticleGroup kSparksB = {2000, 2099, 20};
    static constexpr double kBladeBearing = 4.1887896;
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/072.png");
        LoadSpellImage(1, "img1/Spell/141.png");
        LoadSpellImage(2, "img1/Spell/113.png");
        LoadSpellImage(4, "img1/Spell/159.png");
        LoadSpellSound(0, "bgm2/SE/Spell/20149.wav");
    }
    // Frame 10 is the only frame that spawns anything, so the sparks, the blade and the slashes
    // all start together.
    const bool born = f == 10;
    if (born) {
        static constexpr ParticleBurst kBurstA = {
            kSparksA, RandDown(30, 60), RandDown(0, 60),
            {Rand(0, 359), Rand(2600, 3000), Rand(5, 50), Rand(0, 359), Rand(300, 200)}};
        // The sparks keep positions in hundredths of a pixel, so the target point is passed times
        // 100 and divided back when drawn.
        SpawnParticles(kBurstA, 80, tx * 100, ty * 100);
    }
    for (SkillParticle p : Live(kSparksA)) {
        SetBlend(kBlendAlpha, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 4);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // Speed keeps five sixths of itself each frame with integer division, so 3000 becomes
        // 2500, then 2083.
        p[4] = p[4] * 100 / 120;
        p[7] -= 12;
    }
    if (born) {
        static constexpr ParticleBurst kBurstB = {
            kSparksB, Fixed(0), Fixed(0),
            {Rand(2400, 2400), Rand(0, 359), Rand(10, 50), Rand(0, 359), RandSigned(1, 2, 0), Rand(60, 60)}};
        SpawnParticles(kBurstB, 50, tx * 100, ty * 100);
    }
    for (SkillParticle p : Live(kSparksB)) {
        SetBlend(kBlendAdd, p[8]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 4);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        // Speed keeps 100/110 of itself each frame: 2400 becomes 2181, then 1982.
        p[3] = p[3] * 100 / 110;
        p[6] += p[7];
        p[8] -= 4;
    }
    if (born) {
        // When SpawnParticle gives null, no blade is made on this cast, and the comet stepping
        // below has nothing to move.
        if (int32_t* w = SpawnParticle(kBlade)) {
            // About 80 px left of and 520 px above the target.
            w[1] = static_cast<int32_t>(tx * 100 + std::cos(kBladeBearing) * 60000) + 22000;
            w[2] = static_cast<int32_t>(ty * 100 + std::sin(kBladeBearing) * 60000);
            // Fields 3 to 8 are fixed here rather than drawn at random, so every cast's blade
            // falls in the same way.
            w[3] = 900;
            w[4] = 8000;
            w[5] = 920;
            w[6] = 266;
            w[7] = -44;
            w[8] = 255;
        }
    }
    // The blade goes through the same comet stepping as a comet, with kTrail as its trail group;
    // StepTrail then draws that group.
    StepComets(*this, kBlade, kTrail);
    StepTrail(*this, kTrail, 1);
    if (born) {
        static constexpr ParticleBurst kSlash = {
            kSlashes, Fixed(0), Fixed(0),
            {Rand(60, 600), Rand(2, 10), Rand(300, 1600), RandDown(-20, 30), Rand(0, 180), Rand(560, 320), Fixed(20)},
            1};
        // Slash records hold whole pixels, so the target point is passed without the factor of 100
        // the sparks use.
        SpawnParticles(kSlash, 60, tx, ty - 30);
        if (int32_t* w = SpawnParticle(kSlashes)) {
            // One more slash with fixed values, copied into fields 1 to 9 in the order the
            // kSlashes comment gives.
            const int32_t last[] = {tx, ty - 30, 1200, 15, 2100, -40, -20, 700, 20};
            for (int k = 0; k < 9; k++) w[k + 1] = last[k];
        }
    }
    StepShards(*this, kSlashes, 2);
    ResetBlend();
    // The flash starts at 240 - 80 = 160 on frame 10 and falls 8 a frame to 8 on frame 29.
    FlashScreen(f, 10, 29, 240 - 8 * f);
    // The shake falls by 1 a frame, from 30 on frame 10 to 1 on frame 39.
    ShakeScreen(f, 10, 39, 40 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20149::OnImpact()
{
    CutFrontMaxHpByDamage(*this);
}
