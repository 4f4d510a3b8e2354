// The heal of one ally (its record is built with the battle code): a glow and a turning disc
// under the ally while motes rise from it.
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMotes = {0, 199};  // thousandths of a pixel; 3 heading (tenths), 4 speed, 5 scale, 7 angle, 8 its next, 9 amount

constexpr ParticleBurst kMoteRolls = {
    kMotes, Rand(-70, 140), Rand(-80, 200),
    {Rand(2400, 600), Rand(2400, 2400), Rand(1000, 1500), Fixed(0), Rand(0, 3599), Rand(-200, 400), Rand(255, 200)},
    1000,
};

}  // namespace

int CSpell_00547::Animate(int f)
{
    if (!BeginFrame(f, 90, 40)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/131.png", "img1/Spell/045.png", "img1/Spell/043.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00547.wav");
    }
    const int glow = f < 60 ? 10 * f : 255 - 12 * (f - 60);
    AddSprite(glow, tx, ty, 0.8 + 0.0024 * f, 0, 1);
    const double disc = 0.4 + 0.001 * f;
    SetBlend(kBlendAdd, glow);
    DrawTransformed(tx, ty, disc, disc / 3, Degrees(5 * f), 0);
    ResetBlend();
    if (f <= 59) SpawnParticles(kMoteRolls, 1, tx * 1000, ty * 1000);
    for (SkillParticle p : Live(kMotes)) {
        AddSprite(p[9], p[1] / 1000, p[2] / 1000, p[5] / 1000.0, TenthDegrees(p[7]), 2);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 104;
        p[5] = p[5] * 100 / 110;
        // Only the first frame shows the random angle: the mote then keeps its second one.
        p[7] = p[8];
        p[9] -= 5;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_00547::OnImpact() {}
