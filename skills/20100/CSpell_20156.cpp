// Petals open from above the middle while a vortex of pieces closes on it under a rising white:
// a blow on the whole other side.
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20156::CSpell_20156(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20156::Animate(int f)
{
    static constexpr PetalLook kPetals = {{0, 199}, 2, 60, 0, INT32_MAX};
    // 3 distance, 4 radial speed (hundredths), 5 ray, 6 scale (hundredths), 7 rotation, 8 turn
    static constexpr ParticleGroup kVortex = {1000, 1499};
    static constexpr ParticleBurst kPiece = {
        kVortex, Fixed(0), Fixed(0),
        {Rand(30000, 20000), RandDown(-2000, 1500), Rand(0, 359), Rand(20, 15), Rand(0, 359), Rand(8, 8), Fixed(0)}};
    if (!BeginFrame(f, 100, 70)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(2, "img2/Spell/329.png");
        LoadSpellImage(4, "img2/Spell/327.png");
        LoadSpellImage(5, "img1/Spell/031.png");
        LoadSpellSound(0, "bgm2/SE/Spell/20156.wav");
    }
    // Petals come every second frame up to frame 60, f / 15 + 2 at a time: 2 on frame 0, 6 on
    // frame 60.
    if (f <= 60 && f % 2 == 0) {
        SpawnPetals(*this, kPetals.pool, f / 15 + 2, 400, 280, Rand(800, 200), Rand(250, 150), RandDown(-8, 10),
                    RandDown(-70, 1));
    }
    StepPetals(*this, f, kPetals);
    if (f <= 54) SpawnParticles(kPiece, 1, 0, 0);
    for (SkillParticle p : Live(kVortex)) {
        const double ray = Degrees(p[5]);
        // A piece sits p[3] hundredths of a pixel from (400, 280) along its ray, so its motion is
        // radial only.
        const int x = (40000 + static_cast<int>(std::cos(ray) * p[3])) / 100;
        const int y = (28000 + static_cast<int>(std::sin(ray) * p[3])) / 100;
        SetBlend(kBlendAdd, 255);
        DrawRotated(x, y, p[6] / 100.0, Degrees(p[7]), 4);
        DrawRotated(x, y, p[6] / 32.0, Degrees(p[7]), 5);
        p[0]++;
        p[3] += p[4];
        // The radial speed keeps 100/108 of itself each frame: -1500 becomes -1388.
        p[4] = p[4] * 100 / 108;
        p[6] -= 1;
        p[7] += p[8];
        // Scale falls 1 a frame, so a piece of scale 20 ends on its 21st frame.
        if (p[6] < 0) p[0] = 0;
    }
    ResetBlend();
    // The white rises 2 a frame, reaching 138 on frame 69.
    FlashScreen(f, 0, 69, 2 * f);
    // The shake grows every five frames, from 1 on frame 10 to 12 on frame 69.
    ShakeScreen(f, 10, 69, (f - 10) / 5 + 1);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
