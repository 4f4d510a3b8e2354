// A spinning cut of nature whose spray of sparks widens as it gathers.
#include "skills/1300/SubSpells1300.h"

namespace {

// Sparks: words 3 speed, 4 heading (tenths of a degree), 5 turn, 6 scale (thousandths),
// 7 blend amount; freed when the amount falls below 0.
constexpr ParticleGroup kSparks = {0, 499};

}  // namespace

CSpell_01311::CSpell_01311(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_01311::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{30, 44, 2520, -80}};
    if (!BeginFrame(n, 70, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    const int py = ty - 40;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img1/Spell/228.png", "img1/Spell/146.png", "img1/Spell/229.png", "img1/Spell/145.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/01311.wav");
    }
    if (n < 30) {
        // During the build-up the amount climbs 11 a frame, reaching 319 at frame 29. From frame
        // 30 the line below starts at 320 and falls 8 a frame to 0 at frame 70.
        SetBlend(kBlendAdd, 11 * n);
        DrawRotated(tx, py, 0.03 * n + 0.5, 0, 1);
        DrawRotated(tx, py, 0.03 * n + 0.5, 0, 1);
    } else {
        SetBlend(kBlendAdd, 560 - 8 * n);
        DrawRotated(tx, py, 0.01 * (n - 30) + 2, 0, 1);
        DrawRotated(tx, py, 0.01 * (n - 30) + 2, 0, 1);
        DrawRotated(tx, py, 0.01 * (n - 30) + 1, 0, 2);
        DrawRotated(tx, py, 0.01 * (n - 30) + 1, 0, 2);
        // The angle argument grows by 3 each frame, so the sprite keeps turning. The next sprite
        // turns the other way at 2 a frame.
        AddSprite(800 - 16 * n, tx, py, 0.005 * (n - 30) + 1, 3.0 * n, 3);
        AddSprite(680 - 12 * n, tx, py, 0.003 * (n - 30) + 0.6, -2.0 * n, 3);
    }
    // Sparks come ten a frame before frame 40. The spawn offsets scale with n, so the spawn square
    // at frame 30 is three times as wide as at frame 10.
    if (n < 40) {
        // The spawn square grows with the frame.
        const ParticleBurst spray = {
            kSparks, RandDown(15 * n, 30 * n), RandDown(15 * n - 40, 30 * n),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
        };
        SpawnParticles(spray, 10, tx * 100, ty * 100);
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 0);
        p[0]++;
        // The spark moves by its speed along its heading. The heading is read in tenths of a
        // degree.
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        // Speed keeps 100/110 of itself each frame, so 800 becomes 727 and then 660. Scale in word
        // 6 keeps 100/105.
        p[3] = p[3] * 100 / 110;
        p[4] += p[5];
        p[6] = p[6] * 100 / 105;
        p[7] -= 5;
        // The amount drops 5 a frame. A spark lives until its amount goes below zero, so its life
        // depends on the amount it was rolled with.
        if (p[7] < 0) p[0] = 0;
    }
    ResetBlend();
    FlashScreen(n, kFlash);
    ShakeScreen(n, 30, 49, (50 - n) / 2);
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}
