// A physical blow along a row of foes that may lower their defence: needles fall out of the sky
// across the screen onto the row and fade where they land, among dust.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 3 radius above the base point, 4 its direction (degrees), 5 fall per frame, 6 scale, 7 phase
// (1 landed), 8 fade, 9 amount.
constexpr ParticleGroup kNeedles = {0, 299};
constexpr ParticleGroup kDust = {300, 1999};  // as UpdateScaleSparks

void LowerDefence(CSpell& s)
{
    s.AddEffect(11, -25, 0, 4 * s.level + 56);
}

}  // namespace

CSpell_00612::CSpell_00612(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerDefence});
}

int CSpell_00612::Animate(int f)
{
    if (!BeginFrame(f, 88, 50)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/026.png", "img1/Spell/202.png", "img1/Spell/204.png", "img1/Spell/112.png",
                         "img1/Spell/203.png", "img1/Spell/084.png", "img1/Spell/075.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00612.wav");
    }
    for (SkillParticle p : Live(kNeedles)) {
        if (p[7] != 1) continue;
        SetBlend(kBlendAdd, p[9] / 2);
        DrawTransformed(p[1] / 100, p[2] / 100, 0.4, 0.4 / 3, 0, 5);
        ResetBlend();
    }
    if (f <= 45) {
        const ParticleBurst needles = {
            kNeedles, Rand(60, 680), RandDown(ty + 70, 140),
            {Fixed(60000), RandDown(280, 20), Rand(6000, 6000), Rand(15, 40), Fixed(0), Rand(6, 6), Fixed(360)},
        };
        SpawnParticles(needles, 3, 0, 0);
    }
    // A needle that lands is drawn falling and landed on that same frame.
    for (SkillParticle p : Live(kNeedles)) {
        const double direction = Degrees(p[4]);
        if (p[7] == 0) {
            const int x = OrbitX(p[1], p[3], direction) / 100;
            const int y = OrbitY(p[2], p[3], direction) / 100;
            AddSprite(255, x, y, p[6] / 75.0, direction, 3);
            AlphaSprite(255, x, y, p[6] / 100.0, direction, 1);
            p[3] -= p[5];
            if (p[3] <= 15000) {
                p[3] = 0;
                p[7] = 1;
            }
        }
        if (p[7] == 1) {
            AddSprite(p[9], p[1] / 100, p[2] / 100, p[6] / 75.0, direction, 4);
            AlphaSprite(p[9], p[1] / 100, p[2] / 100, p[6] / 100.0, direction, 2);
            SetBlend(kBlendAlpha, p[9]);
            DrawTransformed(p[1] / 100, p[2] / 100, 0.25, 0.25 / 3, 0, 0);
            ResetBlend();
            p[9] -= p[8];
        }
        p[0]++;
    }
    if (f <= 49) {
        const ParticleBurst dust = {
            kDust, Rand(60, 680), RandDown(ty + 60, 200),
            {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
        };
        SpawnParticles(dust, 4, 0, 0);
    }
    UpdateScaleSparks(*this, kDust, {.slot = 6});
    if (f <= 49) {
        const double streak = 1 + 0.08 * f;
        SetBlend(kBlendAdd, 3 * f);
        DrawStretched(400, ty - 40, streak, streak / 2, 0, 5);
        ResetBlend();
    }
    FlashScreen(f, 40, 49, 120 - 12 * (f - 40));
    if (f <= 29) {
        SetShake(10);
    } else if (f <= 39) {
        SetShake(40 - f);
    } else {
        ShakeScreen(f, 40, 59, 2 * (60 - f));
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
