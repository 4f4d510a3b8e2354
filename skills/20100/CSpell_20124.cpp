// Embers fly from the target while a ring shrinks under the middle of the field; flames and
// pillars of light rise from a widening ellipse and a white flash ends it: a blow on the whole
// other side.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

constexpr int kRingSize = kSkillScratchWords - 10;
constexpr int kRingStep = kSkillScratchWords - 9;
// A pillar's height about doubles every frame; once it is this tall (a y-scale of 2000) it
// reaches from below the screen past its top on any picture.
constexpr int64_t kPillarHeightHeld = 2000000;

// A point on an ellipse around (cx, cy), hundredths of a pixel: a whole random angle and a
// radius of 80 .. 120 % of `radius` pixels, a third of it in height.
void PlaceOnEllipse(int32_t* w, int cx, int cy, double radius)
{
    const double angle = Degrees(GetRand(359));
    const double r = radius * (80 + GetRand(40)) / 100.0;
    w[1] = static_cast<int32_t>(cx * 100 + std::cos(angle) * r * 100);
    w[2] = static_cast<int32_t>(cy * 100 + std::sin(angle) * r * 100 / 3);
}

}  // namespace

CSpell_20124::CSpell_20124(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20124::Animate(int f)
{
    static constexpr ParticleGroup kDots = {0, 199};       // 3 size (hundredths), 4 strength
    static constexpr ParticleGroup kFlames = {200, 999};   // 3 rise, 4 x scale, 5 y scale (thousandths), 6 strength
    static constexpr ParticleGroup kPillars = {1000, 1499};
    static constexpr ParticleGroup kEmbers = {2000, 2099};  // 3 speed, 4 direction, 5 turn value, 6 its change
    if (!BeginFrame(f, 130, 90)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/151.png", "img2/Spell/370.png", "img1/Spell/005.png", "img1/Spell/009.png",
                         "img1/Spell/053.png", "img1/Spell/043.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00552.wav");
        scratch[kRingSize] = 1000;
        scratch[kRingStep] = 30;
    }
    if (f <= 119) {
        if (f == 0) {
            const ParticleBurst embers = {
                kEmbers, Fixed(0), Fixed(0), {Rand(2400, 2400), Rand(0, 359), Rand(0, 359), RandSigned(1, 2, 1)}};
            SpawnParticles(embers, 50, GetTargetScreenX() * 100, GetTargetScreenY() * 100);
        }
        const int emberAmount = system ? system->Min(f / 7, 24) : std::min(f / 7, 24);
        for (SkillParticle p : Live(kEmbers)) {
            SetBlend(kBlendAdd, emberAmount);
            DrawRotated(p[1] / 100, p[2] / 100, p[5] * kDegree, Degrees(p[5]), 5);
            p[0]++;
            StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
            p[3] = p[3] * 100 / 110;
            p[5] += p[6];
        }
        // Past 0 the ring grows again, turned over by half a turn.
        int32_t& size = scratch[kRingSize];
        int32_t& step = scratch[kRingStep];
        SetBlend(kBlendAdd, 15 * f);
        DrawTransformed(400, 360, size / 1000.0, size / 3000.0, Degrees(6 * f), 0);
        step = step * 100 / 97;
        size -= step;
        if (f >= 26) {
            SetBlend(kBlendAdd, 20 * (f - 26));
            for (int k = 0; k < 2; k++) DrawStretched(400, 200, 0.003 * (f - 26), 1.2, 0, 1);
        }
        if (f <= 19) {
            SetBlend(kBlendAdd, 300 - 10 * f);
            DrawTransformed(400, 360, f + 1, (f + 1) / 3.0, 0, 2);
        }
        if (f <= 14) {
            for (int n = 0; n < 10; n++) {
                int32_t* w = SpawnParticle(kDots);
                if (!w) break;
                PlaceOnEllipse(w, 400, 360, 50.0 * f);
                w[3] = 5 + GetRand(25);
                w[4] = 50 + GetRand(150);
            }
        }
        for (SkillParticle p : Live(kDots)) {
            SetBlend(kBlendAdd, p[4]);
            for (int k = 0; k < 3; k++) DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 100.0, p[3] / 300.0, 0, 3);
            p[0]++;
            p[4] -= 15;
        }
        if (f >= 28) {
            for (int n = 0; n < (f - 28) / 30 + 2; n++) {
                int32_t* w = SpawnParticle(kFlames);
                if (!w) break;
                PlaceOnEllipse(w, 400, 330, 2.5 * (f - 28));
                w[3] = (5 * f + 10 + GetRand(10 * f + 20)) * (60 + GetRand(80)) / 100;
                w[4] = 20 + GetRand(50);
                w[5] = 120 + GetRand(360);
                w[6] = 100 + GetRand(150);
            }
        }
        for (SkillParticle p : Live(kFlames)) {
            SetBlend(kBlendAdd, p[6]);
            DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 4);
            p[0]++;
            p[2] -= p[3];
            p[4] -= 2;
            p[5] = p[5] * 100 / 94;
            if (p[4] < 0) p[0] = 0;
        }
        if (f >= 28 && f % 2 == 0) {
            for (int n = 0; n < (f - 28) / 40 + 1; n++) {
                int32_t* w = SpawnParticle(kPillars);
                if (!w) break;
                const double angle = Degrees(GetRand(359));
                w[1] = static_cast<int32_t>(40000 + std::cos(angle) * 5 * (f - 28) * (80 + GetRand(40)));
                w[2] = 90000;
                w[4] = 60 + GetRand(80);
                w[5] = 120 + GetRand(360);
                w[6] = 100 + GetRand(150);
            }
        }
        for (SkillParticle p : Live(kPillars)) {
            SetBlend(kBlendAdd, p[6]);
            DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 4);
            p[0]++;
            p[4] -= 4;
            p[5] = HoldGrowth(p[5] + int64_t(p[5]) * 100 / 94, kPillarHeightHeld);
            if (p[4] < 0) p[0] = 0;
        }
        ResetBlend();
    }
    FlashScreen(f, 100, 119, 10 * (f - 100));
    FlashScreen(f, 120, 129, 100 - 10 * (f - 120));
    ShakeScreen(f, 30, 119, (f - 30) / 8);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
