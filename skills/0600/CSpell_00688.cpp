// Wind on every foe: a core swells in the middle of the field, two winds spiral out of it
// shedding gusts, and streaks fly out curving and lengthening.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kStreaks = {0, 99};      // 3 heading (tenths), 4 speed, 5 turn, 7 x-scale, 8 y-scale, 9 amount
constexpr ParticleGroup kWinds = {1000, 1099};   // 3 radius, 4 direction (tenths); never drawn
constexpr ParticleGroup kGusts = {1100, 1999};   // 3 radius, 4 direction (degrees), 5 x-scale, 6 y-scale

void SpawnGust(CSpell& s, int x, int y, int f)
{
    if (int32_t* p = s.SpawnParticle(kGusts)) {
        p[1] = x;
        p[2] = y;
        p[3] = 4000;
        p[4] = GetRand(359);
        p[5] = 8 * f + 800;
        p[6] = 4 * f + 400;
    }
}

// Each wind turns outward from its side of the core and leaves two gusts a frame until it has
// run 48 frames.
void RunWinds(CSpell& s, int f)
{
    if (f == 0) {
        for (int k = 0; k < 2; k++) {
            if (int32_t* p = s.SpawnParticle(kWinds)) {
                p[1] = 40000;
                p[2] = 28000;
                p[3] = 15000;
                p[4] = 1800 * k - 900;
            }
        }
    }
    for (SkillParticle p : s.Live(kWinds)) {
        const double angle = TenthDegrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle);
        const int y = OrbitY(p[2], p[3], angle);
        p[0]++;
        p[3] += 250;
        p[4] += 90;
        if (p[0] < 48) {
            for (int n = 0; n < 2; n++) SpawnGust(s, x, y, f);
        }
    }
    for (SkillParticle p : s.Live(kGusts)) {
        const double angle = Degrees(p[4]);
        s.SetBlend(kBlendAdd, 160);
        s.DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 1000.0, p[6] / 1000.0,
                        angle, 1);
        s.ResetBlend();
        p[0]++;
        p[3] = p[3] * 107 / 100;
        p[5] = p[5] * 110 / 100;
        p[6] = p[6] * 100 / 110;
        if (p[6] <= 5) p[0] = 0;
    }
}

void RunStreaks(CSpell& s, int f)
{
    if (f <= 50) {
        const ParticleBurst streaks = {
            kStreaks, Fixed(400), Fixed(280),
            {Rand(0, 3600), Fixed(1200), Rand(-24, 48), Fixed(0), Fixed(66), Fixed(660), Fixed(64)},
        };
        s.SpawnParticles(streaks, 2, 0, 0);
    }
    for (SkillParticle p : s.Live(kStreaks)) {
        s.SetBlend(kBlendAdd, f <= 29 ? p[9] / 3 : p[9]);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[7] / 100.0, p[8] / 100.0, TenthDegrees(p[3] + 900), 0);
        s.ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[3] += p[5];
        p[4] = p[4] * 106 / 100;
        p[8] = p[8] * 106 / 100;
        if (p[0] >= 30) p[9] -= 8;
    }
}

}  // namespace

CSpell_00688::CSpell_00688(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00688::Animate(int f)
{
    if (!BeginFrame(f, 90, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/052.png", "img1/Spell/053.png", "img1/Spell/282.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00688.wav");
    }
    DrawSwellingCore(*this, f);
    if (InFrames(f, 30, 89)) AddSprite(345 - 3 * f, 400, 280, 0.8 + 0.04 * (f - 30), Degrees(5 * f), 2);
    RunWinds(*this, f);
    RunStreaks(*this, f);
    FlashScreen(f, 30, 41, 336 - 8 * f);
    ShakeScreen(f, 30, 79, (80 - f) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
