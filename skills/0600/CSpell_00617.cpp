// A high-power fire attack on the whole foe side that may lower their mind: a column of light
// stands between two suns below and above the screen while plasma streams out of both.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 1, 2 pixels, 3 x-scale (thousandths), 4 y-scale (hundredths), 5 angle (tenths), 6 spin, 7 life.
constexpr ParticleGroup kPlasma = {0, 499};

void LowerMind(CSpell& s)
{
    s.AddEffect(13, -(2 * s.level + 18), 0, 2 * s.level + 110);
}

// Amounts rise with the frame until 99 and fall by 25 a frame from 100.
int Rising(int f, int perFrame)
{
    return f <= 99 ? perFrame * f : 255 - 25 * (f - 100);
}

}  // namespace

CSpell_00617::CSpell_00617(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerMind});
}

int CSpell_00617::Animate(int f)
{
    if (!BeginFrame(f, 112, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/133.png", "img1/Spell/231.png", "img1/Spell/233.png", "img1/Spell/167.png",
                         "img1/Spell/234.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00617.wav");
    }
    SetBlend(kBlendAdd, Rising(f, 10));
    DrawStretched(400, 300, 2.0, 0.05 + 0.02 * f, 0, 3);
    ResetBlend();
    // The core's height is negative before frame 20, where its amount keeps it unseen.
    SetBlend(kBlendAdd, f <= 99 ? 10 * f - 200 : Rising(f, 10));
    DrawStretched(400, 300, 2.0, 0.01 * f - 0.2, 0, 4);
    ResetBlend();
    const double sun = 3.6 + 0.02 * f;
    SetBlend(kBlendAdd, Rising(f, 25));
    DrawRotated(400, 700, sun, 0, 0);
    DrawRotated(400, 700, sun, 0, 1);
    DrawRotated(400, -100, sun, 0, 0);
    DrawRotated(400, -100, sun, 0, 1);
    ResetBlend();
    if (f <= 69) {
        for (int k = 0; k < 4; k++) {
            const ParticleBurst plasma = {
                kPlasma, Fixed(400), Fixed(k % 2 == 0 ? -100 : 700),
                {Rand(330, 500), Rand(250, 500), Rand(0, 3599), RandDown(16, 32), Fixed(500), Fixed(0), Fixed(0)},
                1,
            };
            SpawnParticles(plasma, 1, 0, 0);
        }
    }
    // From frame 100 the plasma stands still and unseen.
    if (f <= 99) {
        for (SkillParticle p : Live(kPlasma)) {
            SetBlend(kBlendAdd, 255);
            DrawStretched(p[1], p[2], p[3] / 1000.0, p[4] / 100.0, TenthDegrees(p[5]), 2);
            ResetBlend();
            p[0]++;
            p[4] = p[4] * 100 / 103;
            p[5] += p[6];
            p[7] -= 10;
            if (p[7] < 1) p[0] = 0;
        }
    }
    FlashScreen(f, 60, 99, 6 * (f - 60));
    FlashScreen(f, 100, 111, 120 - 6 * (f - 100));
    ShakeScreen(f, 0, 99, f / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
