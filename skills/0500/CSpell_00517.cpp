// Attack and magic rise surely on the caster's whole side: an emblem rises from the party's
// row among sparks, while orbiters circle out, shed embers and then stand as pillars of light.
// The caster counts one more attack stance. 518 is the guard counterpart.
#include <algorithm>
#include <initializer_list>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kSparks = {0, 499};      // 3, 4 speed, 5 scale, 6 amount, 7 angle
constexpr ParticleGroup kOrbiters = {500, 999};  // 3 angle, 4 radius, 5 turn, 6 scale (thousandths)
constexpr ParticleGroup kEmbers = {1000, 1999};  // 3 heading, 4 speed, 5 scale (12000ths), 6 growth, 7 angle, 8 amount, 9 turn

constexpr int kRise = 99999;  // thousandths of a pixel, rising to 0

// Entries 10 and 12 get 24 at level 1 and 3 more for each level after it, and their chance rises
// by 10000.
void RaiseAttackAndMagic(CSpell& s)
{
    for (int entry : {10, 12}) {
        s.effects[entry].amount = 24 + 3 * (s.level - 1);
        s.effects[entry].chance += 10000;
    }
}

// An ember starts up to six pixels off its orbiter. Its scale word grows with the frame: at frame
// 40 it is 600 plus up to 200, a drawn scale of about 0.05 to 0.07.
void SpawnEmber(CSpell& s, int f, int x, int y)
{
    int32_t* e = s.SpawnParticle(kEmbers);
    if (!e) return;
    e[1] = x + GetRand(12) - 6;
    e[2] = y + GetRand(12) - 6;
    e[3] = GetRand(359);
    e[4] = 100 + GetRand(400);
    e[5] = 200 + GetRand(200) + 10 * f;
    e[6] = 2 + GetRand(8);
    e[7] = GetRand(359);
    e[8] = 100 + GetRand(150);
    e[9] = 4 - GetRand(8);
}

}  // namespace

CSpell_00517::CSpell_00517(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseAttackAndMagic});
}

int CSpell_00517::Animate(int frame)
{
    // 517 draws no underglow and passes 500 as the spark height; 518 sets the glow and passes 460.
    static constexpr RallyEmblemLook kLook = {
        {"img1/Spell/041.png", "img1/Spell/043.png", "img1/Spell/045.png", "img1/Spell/046.png", "img1/Spell/047.png"},
        "bgm1/SE/Spell/00517.wav",
        false,
        500,
    };
    return AnimateRallyEmblem(*this, frame, kLook);
}

void CSpell_00517::OnImpact()
{
    // 518 passes the same two numbers in the other order.
    CountStance(*this, 94, 95);
}

int AnimateRallyEmblem(CSpell& s, int f, const RallyEmblemLook& look)
{
    if (!s.BeginFrame(f, 100, 50)) return kAnimateDone;
    int32_t* w = s.scratch;
    s.DarkenScreen(f, 160);
    if (f == 1) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
        w[kRise] = -50000;
    }
    const int emblemY = w[kRise] / 1000 + 500;
    if (look.underglow) {
        // With the underglow, an alpha glow builds 3 a frame to 100. From frame 80 it turns
        // additive and fades 5 a frame.
        s.SetBlend(f < 80 ? kBlendAlpha : kBlendAdd, f < 80 ? std::min(3 * f, 100) : 100 - 5 * (f - 80));
        s.DrawRotated(400, emblemY, 0.5, 0, 0);
    }
    s.AddSprite(f < 80 ? 6 * f : 255 - 12 * (f - 80), 400, emblemY, 0.5, 0, 0);
    // The emblem starts at y 450. Each step is ((80-f)/2) squared, which is 39 squared or 1521
    // thousandths on frame 1, and min holds the word at 0 once it arrives.
    if (w[kRise] < 0) w[kRise] = std::min(0, w[kRise] + ((80 - f) / 2) * ((80 - f) / 2));

    // A spark on even frames up to 78. The burst is built here because its height comes from the
    // look.
    if (f <= 78 && f % 2 == 0) {
        const ParticleBurst sparks = {
            kSparks, Rand(380, 40), RandDown(look.sparkTop, 40),
            {RandDown(40, 80), RandDown(0, 400), Rand(33, 66), Fixed(255), Rand(0, 359), Fixed(0), Fixed(0)},
        };
        s.SpawnParticles(sparks, 1, 0, 0);
    }
    for (SkillParticle p : s.Live(kSparks)) {
        s.AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 1);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[6] -= 10;
        // Each spark turns 1 to 4 degrees a frame, set by its record number.
        p[7] += p.record % 4 + 1;
    }

    // Ten orbiters sit 36 degrees apart, starting from -2 degrees, around (400, 500) at a 20-pixel
    // radius.
    if (f == 1) {
        for (int k = 0; k < 10; k++) {
            int32_t* p = s.SpawnParticle(kOrbiters);
            if (!p) break;
            p[1] = 40000;
            p[2] = 50000;
            p[3] = 36 * k - 2;
            p[4] = 2000;
            p[5] = 5;
            p[6] = 128;
        }
    }
    // The orbiters circle out until the impact, then stand still as pillars and are gone at 90.
    if (f < 90) {
        for (SkillParticle p : s.Live(kOrbiters)) {
            const double angle = Degrees(p[3]);
            const int x = OrbitX(p[1], p[4], angle);
            const int y = OrbitYFlat(p[2], p[4], angle);
            // Before frame 50 each orbiter turns 5 degrees a frame, widens its radius by 6 % and
            // its scale by 2 %, and drops one ember each frame.
            if (f < 50) {
                s.AddSprite(std::min(255, 10 * p[0]), x / 100, y / 100, p[6] / 1000.0, Degrees(8 * p[0]), 4);
                p[0]++;
                p[3] += p[5];
                p[4] = p[4] * 106 / 100;
                p[6] = p[6] * 102 / 100;
                SpawnEmber(s, f, x, y);
            } else {
                s.AddSprite(std::min(255, 255 - 6 * (f - 50)), x / 100, y / 100, p[6] / 1000.0, Degrees(8 * p[0]), 2);
                s.SetBlend(kBlendAdd, std::min(255, 10 * p[0]));
                // The pillar thins by 0.0025 and lengthens by 1.4 a frame: at frame 60 its scales
                // are 0.075 and 14.
                s.DrawTransformed(x / 100, y / 100, 0.1 - 0.0025 * (f - 50), 1.4 * (f - 50), 0, 2);
                s.ResetBlend();
                p[0]++;
            }
        }
    }
    for (SkillParticle p : s.Live(kEmbers)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 12000.0, Degrees(p[7]), 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
        p[8] -= 10;
        p[3] += p[9];
        // Embers divide their speed by 1.1 and lose 10 strength each frame.
        p[4] = p[4] * 100 / 110;
    }
    s.SetBlend(kBlendAdd, f < 80 ? 5 * f : 255 - 12 * (f - 80));
    s.DrawTransformed(400, 500, 1.5, 0.5, 0, 3);
    // From frame 50 a much wider copy of the base glow fades 5 a frame.
    if (f >= 50) {
        s.SetBlend(kBlendAdd, std::min(255, 255 - 5 * (f - 50)));
        s.DrawTransformed(400, 500, 7.6, 2.533, 0, 3);
    }
    s.ResetBlend();
    // Strength falls from 120 by 6 a frame over frames 50 to 69.
    s.FlashScreen(f, 50, 69, 120 - 6 * (f - 50));
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
