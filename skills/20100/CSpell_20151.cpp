// An eye opens on one foe under a turning halo while orbiters close in and shards gather: a
// strike that may bring every ailment, instant death among them.
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20151::CSpell_20151(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20151::Animate(int f)
{
    // 3 radius (hundredths), 4 angle, 5 scale (thousandths), 6 radius divisor, 7 spin, 8 scale change.
    static constexpr ParticleGroup kOrbiters = {0, 99};
    // 3 speed (hundredths), 4 scale (hundredths), 5 amount, 6 direction in degrees.
    static constexpr ParticleGroup kShards = {200, 299};
    if (!BeginFrame(f, 90, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/026.png", "img1/Spell/027.png", "img1/Spell/244.png", "img1/Spell/084.png",
                         "img1/Spell/159.png", "img1/Spell/087.png", "img1/Spell/253.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20102.wav");
        LoadSpellSound(1, "bgm1/SE/Spell/20105.wav");
    }
    // The eye closes from frame 80.
    const bool closing = f >= 80;
    // From frame 80 the amount falls 25 a frame: 255 on frame 80, 230 on frame 81, 30 on frame 89.
    const int closed = 255 - 25 * (f - 80);
    // Before frame 80 each of the four eye layers gains amount at its own rate (10, 10, 4 and 6
    // per frame); from frame 80 all four share the falling amount.
    AddSprite(closing ? closed : 10 * f, tx, ty, 2, 0, 3);
    AlphaSprite(closing ? closed : 10 * f, tx, ty, 1, Degrees(3 * f), 2);
    AddSprite(closing ? closed : 4 * f, tx, ty, 0.8, 0, 3);
    AlphaSprite(closing ? closed : 6 * f, tx, ty, 0.5 + 0.01 * f, 0, 4);

    if (f <= 35) {
        static constexpr ParticleBurst kOrbiter = {
            kOrbiters, Fixed(0), Fixed(0),
            {Rand(60000, 60000), Rand(0, 359), Rand(400, 4000), Rand(106, 6), Rand(-4, 8), RandDown(0, 10)}};
        // Orbiters hold a radius and an angle rather than a position, so they are spawned at 0, 0
        // and placed around the target when drawn.
        SpawnParticles(kOrbiter, 2, 0, 0);
    }
    for (SkillParticle p : Live(kOrbiters)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(tx * 100, p[3], angle) / 100;
        const int y = OrbitY(ty * 100, p[3], angle) / 100;
        AlphaSprite(255, x, y, p[5] / 1000.0, 0, 0);
        AlphaSprite(255, x, y, p[5] / 1250.0, 0, 1);
        AddSprite(3 * p[0], x, y, p[5] / 800.0, 0, 3);
        p[0]++;
        // The radius is divided by field 6 over 100 each frame, so with 106 a radius of 60000
        // becomes 56603 and the orbiter closes in.
        p[3] = p[3] * 100 / p[6];
        // Scale keeps 100/109 of itself and then adds field 8: 1000 becomes 917 plus that change.
        p[5] = p[5] * 100 / 109 + p[8];
        p[4] += p[7];
        // Clearing field 0, the age counter this loop advances, is how the code ends an orbiter
        // once its scale has gone below 0.
        if (p[5] < 0) p[0] = 0;
    }

    // The halo grows 0.005 a frame, so its first layer goes from 0.30 on frame 0 to 0.50 on frame
    // 40.
    const double grow = 0.005 * f;
    // The four layers turn at 2, 1, -2 and -3 degrees a frame from different starting angles.
    AddSprite(255, tx, ty - 40, 0.30 + grow, Degrees(2 * f), 1);
    AddSprite(255, tx, ty - 40, 0.34 + grow, Degrees(f + 60), 1);
    AddSprite(255, tx, ty - 40, 0.32 + grow, Degrees(-(2 * f + 120)), 1);
    AddSprite(255, tx, ty - 40, 0.30 + grow, Degrees(-3 * f), 1);
    AlphaSprite(80, tx, ty - 40, 0.4 + grow, 0, 5);
    AddSprite(10 * f, tx, ty - 40, 0.4 + grow, 0, 5);

    if (f <= 24) {
        for (int n = 0; n < 3; n++) {
            int32_t* w = SpawnParticle(kShards);
            if (!w) break;
            // Shards start in a box of 600 by 400 px around the target, from 300 px left and 240
            // px above it.
            w[1] = (tx - 300 + GetRand(600)) * 100;
            w[2] = (ty - 240 + GetRand(400)) * 100;
            w[3] = 600 + GetRand(200);
            w[4] = 5 + GetRand(45);
            w[5] = 100 + GetRand(100);
            // Each flies straight at the point above the target.
            w[6] = static_cast<int32_t>(std::atan2((ty - 40) * 100 - w[2], tx * 100 - w[1]) * 180 / 3.14);
        }
    }
    for (SkillParticle p : Live(kShards)) {
        SetBlend(kBlendAdd, p[5]);
        DrawSteady(p[1] / 100, p[2] / 100, p[4] / 100.0, 0, 6);
        StepAlong(p[1], p[2], Degrees(p[6]), p[3]);
        // Each shard loses about 5 % of its speed a frame: 700 becomes 666.
        p[3] = p[3] * 100 / 105;
        p[0]++;
    }
    AddSprite(5 * f, tx, ty - 40, 4 + 0.1 * f, 0, 2);
    // The shake rises to 19 by frame 39, and from frame 40 falls from 20 to 2 on frame 58, so the
    // two phases meet.
    if (f <= 39) {
        SetShake(f / 2);
    } else {
        ShakeScreen(f, 40, 58, 60 - f);
    }
    PlaySoundAt(f, 1);
    PlaySoundAt(f, 1, 1);
    return ImpactReached(f);
}
