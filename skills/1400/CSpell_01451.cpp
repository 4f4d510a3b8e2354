// A hundred nether blades fly out from the middle of the field while dark motes are drawn in.
#include <cmath>

#include "Kit.h"
#include "skills/1400/SubSpells1400.h"

namespace {

// The centre, whole pixels, in the state words of the scratch.
constexpr int kCentreX = 99990;
constexpr int kCentreY = 99991;

// Blades: words 3 heading (degrees), 4 speed, 5 turn. Never freed.
constexpr ParticleGroup kBlades = {0, 99};
constexpr ParticleBurst kBladeBurst = {
    kBlades, Rand(-30, 60), Rand(-30, 60),
    {Rand(0, 359), Rand(1000, 1000), RandDown(4, 8), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
};
// Motes: words 3 speed, 4 scale (hundredths), 5 heading (degrees); freed when the scale is gone.
constexpr ParticleGroup kMotes = {100, 699};

}  // namespace

CSpell_01451::CSpell_01451(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01451::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{40, 59, -600, 15}};
    if (!BeginFrame(n, 120, 60)) return kAnimateDone;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img3/Spell/407.png", "img3/Spell/408.png", "img3/Spell/409.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/01451.wav");
        scratch[kCentreX] = 400;
        scratch[kCentreY] = 300;
    }
    const int cx = scratch[kCentreX];
    const int cy = scratch[kCentreY];
    if (n == 1) SpawnParticles(kBladeBurst, 100, cx * 100, cy * 100);
    // A blade's height runs on below 0 and is drawn that way.
    for (SkillParticle p : Live(kBlades)) {
        const int a = p[0];
        SetBlend(kBlendAdd, 2200 - 20 * a);
        DrawStretched(p[1] / 100, p[2] / 100, 2.5, 6 - 0.1 * a, Degrees(p[3]), n < 60 ? 1 : 0);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[3] += p[5] / 2;
        p[4] = p[4] * 100 / 113;
    }
    if (n >= 10 && n <= 39) {
        for (int k = 0; k < 12; k++) {
            int32_t* w = SpawnParticle(kMotes);
            if (!w) break;
            // The draw is taken as radians as it stands: a point somewhere on the circle.
            const int a = GetRand(359);
            w[1] = static_cast<int>(std::cos(a) * 600 + cx) * 100;
            w[2] = static_cast<int>(std::sin(a) * 600 + cy) * 100;
            w[3] = 3000;
            w[4] = GetRand(80) + 80;
            w[5] = static_cast<int>(std::atan2(cy * 100 - w[2], cx * 100 - w[1]) * 180 / 3.14159265);
        }
    }
    // The motes freeze and vanish as the blades change picture.
    if (n < 60) {
        for (SkillParticle p : Live(kMotes)) {
            SetBlend(kBlendSubtract, 500);
            DrawRotated(p[1] / 100, p[2] / 100, p[4] / 100.0, Degrees(p[5]), 2, false);
            p[0]++;
            StepAlong(p[1], p[2], Degrees(p[5]), p[3]);
            p[4] -= 6;
            if (p[4] <= 0) p[0] = 0;
        }
    }
    ResetBlend();
    FlashScreen(n, kFlash);
    if (n >= 10 && n <= 59) {
        SetShake((n - 10) / 4);
    } else if (n >= 60 && n <= 99) {
        SetShake(100 - n);
    } else {
        SetShake(0);
    }
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}
