// The pieces the bosses' strikes and drains of 20127..20153 share: the spinning slashes (20127,
// 20139), the comets and their trails (20148, 20149) and the spiral core (20152, 20153).
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

// A spiral's radius grows by 16 % a frame and would pass 32 bits while the record lives; it is
// held far past the edge of the screen, where the spiral is out of sight.
constexpr int64_t kSpiralRadiusHeld = 1000000;

struct SpiralCoreLook {
    int id;
    const char* pictures[6];
};

constexpr SpiralCoreLook kSpiralCores[] = {
    {20152, {"img1/Spell/188.png", "img1/Spell/192.png", "img1/Spell/159.png", "img1/Spell/114.png",
             "img1/Spell/026.png", "img1/Spell/027.png"}},
    {20153, {"img1/Spell/180.png", "img1/Spell/188.png", "img1/Spell/159.png", "img1/Spell/105.png",
             "img1/Spell/026.png", "img1/Spell/016.png"}},
};

void LeaveTrail(CSpell& s, const ParticleGroup& trail, SkillParticle comet)
{
    int32_t* w = s.SpawnParticle(trail);
    if (!w) return;
    for (int k = 1; k <= 6; k++) w[k] = comet[k];
    w[7] = comet[8];
}

}  // namespace

void StepSpinningSlashes(CSpell& s, int spawn, int x, int y, int image)
{
    // Across scale 0.50 .. 3.70 (hundredths), along 2.0; angle 0 .. 359.9 turning a fixed
    // -0.8 .. 0.8 degrees a frame (tenths); strength 500 falling a fixed 12 .. 18 a frame.
    static constexpr ParticleGroup kSlashes = {500, 599};
    static constexpr ParticleBurst kSlash = {
        kSlashes, Fixed(0), Fixed(0), {Rand(50, 320), Rand(0, 3599), Rand(-8, 16), Fixed(500), Rand(12, 6)}, 1};
    s.SpawnParticles(kSlash, spawn, x, y);
    for (SkillParticle p : s.Live(kSlashes)) {
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawStretched(p[1], p[2], p[3] / 100.0, 2.0, TenthDegrees(p[4]), image);
        p[0]++;
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] -= p[7];
        if (p[6] <= 0) p[0] = 0;
    }
}

void StepComets(CSpell& s, const ParticleGroup& comets, const ParticleGroup& trail)
{
    for (SkillParticle p : s.Live(comets)) {
        for (int step = 0; step < 2; step++) {
            StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
            p[3] += p[7];
            p[5] += p[7];
            LeaveTrail(s, trail, p);
        }
        if (p[1] < -10000 || p[1] >= 100000 || p[2] < -10000 || p[2] >= 80000) p[0] = 0;
    }
}

void StepTrail(CSpell& s, const ParticleGroup& trail, int addedDraws)
{
    for (SkillParticle p : s.Live(trail)) {
        s.SetBlend(kBlendAlpha, p[7]);
        for (int k = 0; k < 2; k++) s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, TenthDegrees(p[5]), 1);
    }
    for (SkillParticle p : s.Live(trail)) {
        s.SetBlend(kBlendAdd, p[7] / 2);
        for (int k = 0; k < addedDraws; k++) s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, TenthDegrees(p[5]), 0);
        p[0]++;
        p[7] = p[7] * 100 / 108 - 2;
        if (p[7] < 10) p[0] = 0;
    }
    s.ResetBlend();
}

int AnimateSpiralCore(CSpell& s, int f)
{
    // 3 radius, 4 angle, 5 scale (thousandths), 6 radius growth, 7 spin, 8 scale change.
    static constexpr ParticleGroup kSpiral = {100, 199};
    const SpiralCoreLook* look = &kSpiralCores[0];
    for (const SpiralCoreLook& l : kSpiralCores) {
        if (l.id == s.id) look = &l;
    }
    if (!s.BeginFrame(f, 80, 48)) return kAnimateDone;
    s.DarkenScreen(f, 150);
    if (f == 1) {
        s.LoadSpellImages(look->pictures);
        s.LoadSpellSound(0, "bgm1/SE/Spell/20105.wav");
    }
    s.SetBlend(kBlendAdd, 30 * f);
    s.DrawRotated(400, 280, f, 0, 3);
    s.SetBlend(kBlendAlpha, f < 30 ? 10 * f : 255 - 10 * (f - 30));
    s.DrawRotated(400, 280, 0.4 * f, 0, 2);
    // The rings of the swelling light, born on the odd frames only.
    if (f < 38 && f % 2 == 1) {
        static constexpr ParticleBurst kRing = {
            {0, 99}, Fixed(0), Fixed(0), {Fixed(100), Rand(70, 120), Rand(0, 359), Rand(0, 1), Rand(300, 160)}, 1};
        s.SpawnParticles(kRing, 1, 400, 280);
    }
    StepRays(s, f, -1, 0);
    if (f <= 30) {
        static constexpr ParticleBurst kTurn = {
            kSpiral, Fixed(0), Fixed(0),
            {Rand(100, 100), Rand(0, 359), Rand(50, 50), Rand(66, 66), Rand(-4, 8), RandDown(0, 10)}, 1};
        s.SpawnParticles(kTurn, 2, 0, 0);
    }
    for (SkillParticle p : s.Live(kSpiral)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(40000, p[3], angle) / 100;
        const int y = OrbitY(30000, p[3], angle) / 100;
        s.SetBlend(kBlendAlpha, 255);
        s.DrawRotated(x, y, p[5] / 1000.0, 0, 4);
        s.DrawRotated(x, y, p[5] / 1250.0, 0, 5);
        p[0]++;
        p[3] = GrowHeld(p[3] + p[6], 116, 100, kSpiralRadiusHeld);
        p[5] = std::min(p[5] * 110 / 100, 3000);
        p[4] += p[7];
        p[5] += p[8];
        if (p[5] < 0) p[0] = 0;
    }
    s.ResetBlend();
    s.ShakeScreen(f, 0, 49, (50 - f) / 3);
    s.PlaySoundAt(f, 1);
    return s.ImpactReached(f);
}
