// Nether over the whole foe side: five rings turn over twin seals and a veiled core while
// motes fall into the centre and shrink. 516 is the same vortex in spirit, its rings turning
// the other way and its motes flying out.
#include <algorithm>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};  // 3 radius, 4 angle, 5 scale (thousandths), 6 outward speed, 7 turn, 8 shrink

constexpr ParticleBurst kFallingMotes = {
    kMotes, Fixed(400), Fixed(300),
    {Rand(60000, 60000), Rand(0, 359), Rand(400, 4000), Fixed(0), Rand(-4, 8), RandDown(0, 10), Fixed(0)},
};
constexpr ParticleBurst kFleeingMotes = {
    kMotes, Fixed(400), Fixed(300),
    {Rand(100, 100), Rand(0, 359), Rand(50, 50), Rand(66, 66), Rand(-4, 8), RandDown(0, 10), Fixed(0)},
};

constexpr int kRingStrength = 99990;
// Scale words of rings 1..5 (hundredths): 99999 down to 99995.
constexpr int RingWord(int k) { return 100000 - k; }

// A fleeing mote's radius grows by 16 % a frame and would pass 32 bits while the mote lives;
// held far past the edge of the screen, where even the largest mote is out of sight.
constexpr int64_t kMoteRadiusHeld = 1000000;

}  // namespace

CSpell_00515::CSpell_00515(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00515::Animate(int frame)
{
    static constexpr RingVortexLook kLook = {
        {"img1/Spell/023.png", "img1/Spell/024.png", "img1/Spell/025.png", "img1/Spell/026.png", "img1/Spell/027.png"},
        "bgm1/SE/Spell/00515.wav",
        1,
        false,
    };
    return AnimateRingVortex(*this, frame, kLook);
}

int AnimateRingVortex(CSpell& s, int f, const RingVortexLook& look)
{
    if (!s.BeginFrame(f, 80, 50)) return kAnimateDone;
    int32_t* w = s.scratch;
    s.DarkenScreen(f, 180);
    if (f == 1) {
        s.LoadSpellImages(look.pictures);
        s.LoadSpellSound(0, look.sound);
        for (int k = 1; k <= 5; k++) w[RingWord(k)] = 16;
        w[kRingStrength] = 100;
    }
    const int twin = f < 60 ? std::min(5 * f, 150) : 150 - 7 * (f - 60);
    s.SetBlend(kBlendAdd, twin);
    s.DrawSteady(400, 300, 1.8, Degrees(2 * f), 0);
    s.DrawSteady(400, 300, 1.8, Degrees(-3 * f), 0);
    s.ResetBlend();
    const int core = f < 60 ? std::min(7 * f, 200) : 200 - 10 * (f - 60);
    s.SetBlend(kBlendAdd, core);
    for (int n = 0; n < 3; n++) s.DrawRotated(400, 300, 1.0, 0, 2);
    s.SetBlend(kBlendAlpha, core);
    for (int n = 0; n < 3; n++) s.DrawRotated(400, 300, 0.66, 0, 3);
    s.ResetBlend();
    // Each ring opens fast and slows to its size, the inner ones first.
    struct RingGrowth {
        int until, num, den;
    };
    static constexpr RingGrowth kGrowth[5] = {{10, 7, 4}, {20, 14, 20}, {30, 2, 5}, {40, 3, 10}, {50, 1, 4}};
    for (int k = 1; k <= 5; k++) {
        int32_t& scale = w[RingWord(k)];
        s.AddSprite(w[kRingStrength] * 50 * k / 100, 400, 300, scale / 100.0, Degrees(look.ringTurn * (6 - k) * f), 1);
        const RingGrowth& g = kGrowth[k - 1];
        if (f < g.until) scale += (g.until - f) * g.num / g.den;
    }
    if (f >= 60) w[kRingStrength] = (80 - f) * 5;
    if (f <= 35) s.SpawnParticles(look.motesFlyOut ? kFleeingMotes : kFallingMotes, 2, 0, 0);
    for (SkillParticle p : s.Live(kMotes)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle) / 100;
        const int y = OrbitY(p[2], p[3], angle) / 100;
        s.SetBlend(look.motesFlyOut ? kBlendAdd : kBlendAlpha, 255);
        s.DrawRotated(x, y, p[5] / 1000.0, 0, 3);
        s.SetBlend(kBlendAlpha, 255);
        s.DrawRotated(x, y, p[5] / 1250.0, 0, 4);
        s.ResetBlend();
        p[0]++;
        if (look.motesFlyOut) {
            p[3] = GrowHeld(p[3] + p[6], 116, 100, kMoteRadiusHeld);
            p[5] = std::min(p[5] * 110 / 100, 3000);
        } else {
            p[3] = p[3] * 100 / 107;
            p[5] = p[5] * 100 / 109;
        }
        p[4] += p[7];
        p[5] += p[8];
        if (p[5] < 0) p[0] = 0;
    }
    if (f <= 59) {
        s.SetShake(f / 5);
    } else {
        s.ShakeScreen(f, 60, 78, 80 - f);
    }
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
