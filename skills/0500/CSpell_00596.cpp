// Nature over the whole foe side: rings turn and widen on the field, eight stars close in on its
// middle, then sparks swirl round it and rise.
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kRings = {0, 99};          // 1, 2 pixels, 3 scale, 4 growth, 5 angle (degrees), 6 spin, 7 amount, 8 its step
constexpr ParticleGroup kStars = {100, 199};       // 3 radius, 4 direction (degrees), 5 scale, 6 angle
constexpr ParticleGroup kSwirling = {1000, 1999};  // 1, 2 pixels, 3 direction (degrees), 4 rise, 5 radius growth,
constexpr ParticleGroup kRising = {2000, 2999};    // 6 radius, 7 picture, 8 angle

constexpr ParticleBurst kRingRolls = {
    kRings, Fixed(400), Fixed(360),
    {Rand(50, 12), Fixed(12), Rand(0, 359), Fixed(4), Rand(150, 150), Fixed(-10), Fixed(0)},
    1,
};

// A spark circles the middle of the field on a flattened ring, rising as it ages; on the frame
// it is born it stands round x 320, after that round x 400.
void SpawnSpark(CSpell& s, const ParticleGroup& group, int radiusBase, int radiusRange)
{
    int32_t* p = s.SpawnParticle(group);
    if (!p) return;
    const int r = GetRand(359);
    p[3] = r;
    p[4] = GetRand(10) + 4;
    p[5] = GetRand(5) + 3;
    p[6] = GetRand(radiusRange) + radiusBase;
    p[7] = 3;
    p[8] = GetRand(359);
    p[1] = static_cast<int32_t>(std::cos(Degrees(r)) * p[6]) + 320;
    p[2] = static_cast<int32_t>(std::sin(Degrees(r)) * p[6]) / 3 + 360;
}

void UpdateCirclingSparks(CSpell& s, const ParticleGroup& group, int amountBase, int fade, int turn)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, amountBase - fade * p[0]);
        s.DrawRotated(p[1], p[2], 0.2 + 0.01 * p[0], Degrees(p[8]), p[7]);
        s.DrawRotated(p[1], p[2], 0.2 + 0.01 * p[0], Degrees(p[8]), 2);
        s.ResetBlend();
        p[0]++;
        p[1] = static_cast<int32_t>(std::cos(Degrees(p[3])) * p[6]) + 400;
        p[2] = static_cast<int32_t>(std::sin(Degrees(p[3])) * p[6]) / 3 - p[0] * p[4] + 360;
        p[3] += turn;
        p[6] += p[5];
    }
}

}  // namespace

CSpell_00596::CSpell_00596(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00596::Animate(int f)
{
    if (!BeginFrame(f, 120, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img2/Spell/327.png");
        LoadSpellImage(1, "img2/Spell/343.png");
        LoadSpellImage(2, "img2/Spell/344.png");
        LoadSpellImage(3, "img1/Spell/109.png");
        LoadSpellImage(10, "img1/Spell/322.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00596.wav");
    }
    if (f <= 85 && f % 5 == 0) SpawnParticles(kRingRolls, 1, 0, 0);
    for (SkillParticle p : Live(kRings)) {
        SetBlend(kBlendAdd, p[7]);
        DrawTransformed(p[1], p[2], p[3] / 100.0, p[3] / 300.0, Degrees(p[5]), 1);
        ResetBlend();
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[7] += p[8];
    }
    if (f == 0) {
        for (int k = 0; k < 8; k++) {
            int32_t* p = SpawnParticle(kStars);
            if (!p) break;
            p[1] = 40000;
            p[2] = 36000;
            p[3] = 32000;
            p[4] = 45 * k;
            p[5] = 48;
            p[6] = GetRand(359);
        }
    }
    // After frame 31 the stars are gone, though their records stay taken.
    if (f <= 31) {
        for (SkillParticle p : Live(kStars)) {
            const double direction = Degrees(p[4]);
            const int x = (static_cast<int32_t>(std::cos(direction) * p[3]) + p[1]) / 100;
            const int y = (static_cast<int32_t>(std::sin(direction) * p[3]) / 3 + p[2]) / 100;
            SetBlend(kBlendAdd, 25 * f);
            DrawRotated(x, y, 1.0, 0, 10);
            DrawRotated(x, y, p[5] / 100.0, Degrees(p[6]), 0);
            SetBlend(kBlendAdd, 12 * f);
            DrawRotated(x, y, p[5] / 15.0, Degrees(p[6]), 2);
            ResetBlend();
            p[0]++;
            p[3] -= 1000;
            p[4] += 5;
            p[5] -= 1;
            p[6] += 8;
        }
    }
    // Sparks born before frame 50 draw their radius from a negative range and may start on the
    // far side of the middle.
    if (f >= 30 && f <= 69) {
        for (int n = 0; n < 10; n++) SpawnSpark(*this, kRising, 2 * f - 40, 5 * f - 250);
    }
    UpdateCirclingSparks(*this, kRising, 600, 10, 5);
    if (f <= 69) {
        for (int n = 0; n < 8; n++) SpawnSpark(*this, kSwirling, 5 * f + 50, 4 * f - 8);
    }
    UpdateCirclingSparks(*this, kSwirling, 200, 4, -5);
    FlashScreen(f, 32, 51, 240 - 12 * (f - 32));
    if (f <= 5) {
        SetShake(f);
    } else if (f <= 31) {
        SetShake(5);
    } else if (f <= 89) {
        SetShake(10);
    } else {
        ShakeScreen(f, 90, 101, 10 - (f - 90));
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
