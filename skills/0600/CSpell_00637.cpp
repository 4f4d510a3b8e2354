// Magic on one row of foes, weighed against their mind: six figures circle at the field's
// edge while streaks race across the row.
#include <cmath>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"
#include "skills/1300/SubSpells1300.h"

namespace {

constexpr ParticleGroup kFigures = {0, 99};    // 3 radius, 4 angle (degrees), 5 size
constexpr ParticleGroup kStreaks = {100, 199};  // 3 vertical speed, 4 width, 5 height (both thousandths), 6 amount

}  // namespace

CSpell_00637::CSpell_00637(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00637::Animate(int f)
{
    if (!BeginFrame(f, 90, 45)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/269.png", "img1/Spell/306.png", "img1/Spell/271.png", "img1/Spell/307.png",
                         "img1/Spell/075.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00637.wav");
    }
    if (InFrames(f, 30, 50)) {
        const ParticleBurst streak = {
            kStreaks, Fixed(-100), RandDown(ty + 120, 320),
            {Fixed(0), Rand(120, 360), Rand(60, 80), Rand(40, 100), Fixed(0), Fixed(0), Fixed(0)},
        };
        SpawnParticles(streak, 2, 0, 0);
    }
    // A streak's width about doubles every frame: WidenBand holds it once it spans the screen.
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 4);
        ResetBlend();
        p[0]++;
        p[2] += p[3];
        p[4] = WidenBand(p[4]);
        p[5] -= 4;
        if (p[5] < 0) p[0] = 0;
    }
    if (f == 0) {
        for (int k = 0; k < 6; k++) {
            if (int32_t* w = SpawnParticle(kFigures)) {
                w[3] = 8000;
                w[4] = 60 * k;
                w[5] = 40;
            }
        }
    }
    // An upright ellipse at the field's left edge, three times as tall as wide.
    for (SkillParticle p : Live(kFigures)) {
        const double angle = Degrees(p[4]);
        const int x = static_cast<int>(8000 + p[3] * std::cos(angle) / 3) / 100;
        const int y = static_cast<int>(ty * 100 - 4000 + p[3] * std::sin(angle)) / 100;
        const int late = 2255 - 25 * f;
        const int a = f < 80 ? 12 * p[0] : late;
        const int b = f < 80 ? 20 * p[0] : late;
        const int c = f < 80 ? 8 * p[0] : late;
        AddSprite(a, x, y, p[5] / 66.0, 0, 1);
        AddSprite(b, x, y, p[5] / 100.0, 0, 0);
        AddSprite(c, x, y, p[5] / 100.0, 0, 1);
        AddSprite(c, x + 40, y, 0.5, 0, 2);
        SetBlend(kBlendAdd, f < 30 ? 0 : 840 - 12 * f);
        DrawStretched(x, y, 2, 8 - 0.1 * (f - 30), 0, 3);
        ResetBlend();
        p[0]++;
        p[3] += 140;
        p[4] += 4;
    }
    FlashScreen(f, 30, 41, 420 - 10 * f);
    ShakeScreen(f, 30, 49, 50 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
