// What the last block's own scripts share: the petals (20156, 20158, 20160, 20184), the gusts
// (20181, 20183) and the guard glow (20192, 20193).
#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

// A gust's width more than doubles every frame and would pass 32 bits while the gust lives; at
// this width it already spans the screen from the left edge on any picture.
constexpr int64_t kGustWidthHeld = 2000000;

struct GuardGlowLook {
    int id;
    const char* pictures[3];  // guard, swelling glow, ring
    const char* sound;
    bool glowStays;  // the glow lingers under the guard after frame 20
};

constexpr GuardGlowLook kGuardGlows[] = {
    {20192, {"img1/Spell/041.png", "img1/Spell/133.png", "img1/Spell/046.png"}, "bgm1/SE/Spell/20037.wav", false},
    {20193, {"img1/Spell/235.png", "img1/Spell/060.png", "img1/Spell/062.png"}, "bgm1/SE/Spell/20038.wav", true},
};

}  // namespace

void SpawnPetals(CSpell& s, const ParticleGroup& pool, int count, int x, int y, const ParticleRoll& size,
                 const ParticleRoll& amount, const ParticleRoll& amountStep, const ParticleRoll& sizeStep)
{
    // In order, the words rolled are size, two shape factors in hundredths, turn, alpha, alpha
    // step and size step. The origin is in whole pixels.
    const ParticleBurst petal = {pool, Fixed(0), Fixed(0),
                                 {size, Rand(10, 90), Rand(10, 90), Rand(0, 359), amount, amountStep, sizeStep}, 1};
    s.SpawnParticles(petal, count, x, y);
}

void StepPetals(CSpell& s, int f, const PetalLook& look)
{
    for (SkillParticle p : s.Live(look.pool)) {
        // During frames 0 to 29, when fadeInOver is positive, the alpha is scaled by f /
        // fadeInOver. For example, with an alpha of 200, a fadeInOver of 20 and frame 10, it draws
        // at 100.
        const int amount = look.fadeInOver > 0 && f < 30 ? p[7] * f / look.fadeInOver : p[7];
        const double size = p[3] / 100.0;
        s.SetBlend(kBlendAdd, amount);
        for (int k = 0; k < look.draws; k++) {
            // The size in hundredths times a factor in hundredths gives the scale. For example, a
            // size of 150 and a factor of 50 draw at 0.75.
            s.DrawStretched(p[1], p[2], size * p[4] / 100.0, size * p[5] / 100.0, Degrees(p[6]), look.image);
        }
        p[0]++;
        p[7] += p[8];
        p[3] += p[9];
        // A petal is freed once its size leaves the range from freedBelow up to, but not
        // including, freedFrom.
        if (p[3] < look.freedBelow || p[3] >= look.freedFrom) p[0] = 0;
    }
    s.ResetBlend();
}

void SpawnGust(CSpell& s, const ParticleGroup& pool, const ParticleRoll& y, const ParticleRoll& alpha)
{
    // A gust starts at x -100 with its width in word 3, its height in word 4 and its alpha in word
    // 5, all in their own units.
    const ParticleBurst gust = {pool, Fixed(-100), y, {Rand(120, 360), Rand(60, 80), alpha, Fixed(0), Fixed(0), Fixed(0), Fixed(0)}};
    s.SpawnParticles(gust, 1, 0, 0);
}

void StepGusts(CSpell& s, const ParticleGroup& pool, int image)
{
    for (SkillParticle p : s.Live(pool)) {
        s.SetBlend(kBlendAdd, p[5]);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[3] / 1000.0, p[4] / 1000.0, 0, image);
        p[0]++;
        // The sum is formed in 64 bits before HoldGrowth. A width of 120 grows to 247 and then
        // 509, about 2.06 times per frame.
        p[3] = HoldGrowth(p[3] + int64_t(p[3]) * 100 / 94, kGustWidthHeld);
        p[4] -= 4;
        // The height drops by 4 per frame, so a height of 60 is drawn 16 times before the gust is
        // freed.
        if (p[4] < 0) p[0] = 0;
    }
    s.ResetBlend();
}

int AnimateGuardGlow(CSpell& s, int f)
{
    const GuardGlowLook* look = &kGuardGlows[0];
    for (const GuardGlowLook& l : kGuardGlows) {
        // No break follows a match, so the last matching entry wins. With no match, the first
        // entry is used.
        if (l.id == s.id) look = &l;
    }
    if (!s.BeginFrame(f, 60, 30)) return kAnimateDone;
    const int x = s.GetTargetScreenX();
    const int y = s.GetTargetScreenY() - 40;
    s.DarkenScreen(f, 160);
    if (f == 1) {
        s.LoadSpellImages(look->pictures);
        s.LoadSpellSound(0, look->sound);
    }
    if (f <= 19) {
        s.AddSprite(16 * f, x, y, 1 + 0.02 * f, 0, 1);
    } else {
        const int t = f - 20;
        // Only a look with glowStays keeps drawing the glow after frame 19, where it fades by 7
        // per frame from 225.
        if (look->glowStays) s.AddSprite(225 - 7 * t, x, y, 0.66 + 0.01 * f, 0, 1);
        s.AddSprite(450 - 15 * t, x, y, look->glowStays ? 1.0 : 0.66, 0, 0);
        s.AddSprite(320 - 16 * t, x, y, 1.6 + 0.05 * t, 0, 2);
    }
    s.FlashScreen(f, 20, 34, 90 - 6 * (f - 20));
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
