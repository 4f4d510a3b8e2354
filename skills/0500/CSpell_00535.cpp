// Magic at one foe: two beams swing in on the target from either side, shedding sparks and
// streaks, under turning halos and a spinning flat layer. With ability 394 the strike carries
// every ailment (the actor-ability rules add them).
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kBeams = {0, 9};         // 3 angle (tenths), 4 turn, 5 length (thousandths)
constexpr ParticleGroup kSparks = {100, 999};    // 3 heading, 4 speed, 5 scale (thousandths), 6 amount
constexpr ParticleGroup kStreaks = {1000, 1999};

constexpr int kHaloAngle = 99997;  // tenths of a degree

struct BeamStart {
    double side;  // radians from the target
    int angle;    // tenths of a degree
};
constexpr BeamStart kBeamStarts[2] = {{3.6651909, 3000}, {0.5235987, 4800}};

void SpawnBeams(CSpell& s, int tx, int ty)
{
    for (const BeamStart& b : kBeamStarts) {
        int32_t* p = s.SpawnParticle(kBeams);
        if (!p) return;
        p[1] = tx * 100 + static_cast<int32_t>(16800 * std::cos(b.side));
        p[2] = ty * 100 + static_cast<int32_t>(16800 * std::sin(b.side)) - 5000;
        p[3] = b.angle;
        p[4] = -144;
        p[5] = 5000;
    }
}

void SpawnSparks(CSpell& s, int f, int x, int y)
{
    for (int n = 0; n < 5; n++) {
        int32_t* p = s.SpawnParticle(kSparks);
        if (!p) return;
        p[1] = x;
        p[2] = y;
        p[3] = GetRand(359);
        p[4] = (50 + GetRand(100)) * (800 - 10 * f) / 100;
        p[5] = (50 + GetRand(100)) * (240 - 2 * f) / 100;
        p[6] = 200 - 3 * f / 2;
    }
}

}  // namespace

CSpell_00535::CSpell_00535(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00535::Animate(int f)
{
    if (!BeginFrame(f, 90, 60)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        w[99999] = 100;
        w[99998] = 0;
        w[kHaloAngle] = 1000;
        LoadSpellImages({"img1/Spell/091.png", "img1/Spell/005.png", "img1/Spell/092.png", "img1/Spell/093.png",
                         "img1/Spell/052.png", "img1/Spell/053.png", "img1/Spell/094.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00535.wav");
    }
    AddSprite(300 - 9 * f, tx, ty - 50, 6 + 0.04 * f, 0, 1);
    SetBlend(kBlendAdd, 450 - 5 * f);
    DrawRotated(tx, ty - 50, 1.8, TenthDegrees(w[kHaloAngle]), 0);
    DrawRotated(tx, ty - 50, 2.8, TenthDegrees(-(w[kHaloAngle] + 2100)), 0);
    ResetBlend();
    w[kHaloAngle] += f < 40 ? 10 * (40 - f) : 40;
    DrawSpinningLayer(*this, f, f < 80 ? 100 : 100 - 10 * (f - 80), tx, ty - 50, 2);
    if (f == 1) SpawnBeams(*this, tx, ty);
    // The beams stay where they are and swing: the turn decays to 6 tenths a frame and stays.
    const int beam = f < 80 ? 255 - 2 * f : 50 - 5 * (f - 80);
    for (SkillParticle p : Live(kBeams)) {
        SetBlend(kBlendAdd, beam);
        for (int n = 0; n < 2; n++) DrawStretched(p[1] / 100, p[2] / 100, p[5] / 1000.0, 2.0, TenthDegrees(p[3]), 3);
        SetBlend(kBlendAdd, beam);
        DrawRotated(p[1] / 100, p[2] / 100, 0.5 - 0.003 * f, 0, 4);
        ResetBlend();
        p[3] += std::min(p[4], -6);
        p[4] = p[4] * 100 / 110;
        p[5] = p[5] * 100 / 104 + 1;
        p[0]++;
        SpawnSparks(*this, f, p[1], p[2]);
    }
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, 5);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[6] -= 5;
    }
    if (InFrames(f, 8, 59)) {
        const ParticleBurst streaks = {
            kStreaks, Fixed(0), Fixed(0),
            {Rand(20, 100 + 10 * f), Rand(2, 10 + f), Rand(300, 1200), RandDown(-20, 30), Rand(0, 180), Rand(320, 160),
             Fixed(0)},
        };
        for (int r = 0; r < 2; r++) {
            const int32_t* beamWords = ScratchRecord(kBeams, r);
            SpawnParticles(streaks, 2, beamWords[1], beamWords[2]);
        }
    }
    UpdateCuts(*this, kStreaks, {.slot = 6, .xDiv = 2000, .amountDiv = 2});
    FlashScreen(f, 40, 79, 5 * (f - 40));
    ShakeScreen(f, 0, 79, f / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
