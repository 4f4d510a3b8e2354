// A blessing on the whole own side: rings grow and rays radiate from above the field.
#include "Kit.h"
#include "skills/1400/SubSpells1400.h"

namespace {

// Rings: words 3 scale (hundredths), 4 growth, 5 angle, 6 amount, 7 phase (0 fading in, 1 out).
// Never freed.
constexpr ParticleGroup kRings = {0, 499};
// Rays: words 3 heading (degrees), 4 speed, 5 amount, 6 fade, 7 size (hundredths). Never freed.
constexpr ParticleGroup kRays = {500, 1499};

}  // namespace

CSpell_01497::CSpell_01497(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01497::Animate(int n)
{
    if (!BeginFrame(n, 80, 40)) return kAnimateDone;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 0) {
        LoadSpellImages({"img1/Spell/184.png", "img1/Spell/034.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/20146.wav");
    }
    if (n <= 49) {
        if (int32_t* w = SpawnParticle(kRings)) {
            w[1] = 400;
            w[2] = 280;
            w[3] = 1;
            w[4] = n / 2 + 5;
            w[5] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kRings)) {
        SetBlend(kBlendAdd, p[6]);
        DrawSteady(400, 280, p[3] / 100.0, Degrees(p[5]), 0);
        p[0]++;
        p[3] += p[4];
        if (p[7] == 0) {
            p[6] += 10;
            if (p[6] >= 80) p[7] = 1;
        } else {
            p[6] -= 10;
        }
    }
    if (n <= 49) {
        for (int k = 0; k < 5; k++) {
            int32_t* w = SpawnParticle(kRays);
            if (!w) break;
            w[1] = 40000;
            w[2] = 28000;
            w[3] = GetRand(359);
            w[4] = (25 * n + 500) * 100 / (GetRand(66) + 33);
            w[5] = 128;
            w[6] = -6 - GetRand(6);
            w[7] = GetRand(15) + 5;
        }
    }
    for (SkillParticle p : Live(kRays)) {
        SetBlend(kBlendAdd, p[5]);
        for (int k = 0; k < 2; k++) DrawRotated(p[1] / 100, p[2] / 100, p[7] / 100.0, Degrees(p[3] + 90), 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
    }
    ResetBlend();
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}
