// Wind along a row of foes: gusts spring up over the field and riders of wind charge the row
// from the left, throwing sparks as they pass.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kGusts = {0, 99};     // whole pixels; 3 angle (degrees), 4 height (hundredths)
constexpr ParticleGroup kRiders = {100, 199}; // 3 direction (degrees), 4 speed, 5 size
constexpr ParticleGroup kSparks = {200, 999};

// A rider past the right edge stops and sheds nothing more.
constexpr int kRiderStop = 120000;

}  // namespace

CSpell_00716::CSpell_00716(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00716::Animate(int f)
{
    if (!BeginFrame(f, 100, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/163.png", "img1/Spell/164.png", "img1/Spell/039.png", "img1/Spell/158.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00716.wav");
    }
    const int ty = GetTargetScreenY();
    if (f < 40) {
        AddSprite(6 * f, -320, ty - 30, 0.05 * f + 2.5, 0, 2);
    } else {
        AddSprite(400 - 6 * (f - 40), -320, ty - 30, 5.8 - 0.04 * (f - 40), 0, 2);
    }
    if (f <= 28 && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kGusts)) {
            p[1] = GetRand(500) + 200;
            p[2] = 300;
            p[3] = GetRand(60) + 60;
            p[4] = GetRand(2400) + 1200;
        }
    }
    // A gust shows while it gathers, rests unseen, then stands up and dies down.
    for (SkillParticle p : Live(kGusts)) {
        if (InFrames(p[0], 1, 19)) {
            SetBlend(kBlendAdd, 150);
            DrawStretched(p[1], p[2], 3.0, 1 - 0.05 * p[0], Degrees(p[3]), 0);
            ResetBlend();
        } else if (p[0] >= 41) {
            SetBlend(kBlendAdd, 255);
            DrawStretched(p[1], p[2], 3.0, p[4] / 100.0, Degrees(p[3]), 0);
            ResetBlend();
        }
        p[0]++;
        if (p[0] > 30) p[4] = p[4] * 100 / 110 - 10;
        if (p[4] <= 0) p[0] = 0;
    }
    if (f <= 24 && f % 6 == 0) {
        if (int32_t* p = SpawnParticle(kRiders)) {
            p[1] = -20000;
            p[2] = (ty + 70 - GetRand(240)) * 100;
            p[3] = 0;
            p[4] = GetRand(12000) + 12000;
            p[5] = GetRand(180) + 180;
        }
    }
    for (SkillParticle p : Live(kRiders)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        const double angle = Degrees(p[3]);
        if (InFrames(p[0], 1, 19)) {
            SetBlend(kBlendAdd, 150);
            DrawStretched(x, y, 6.0, 1 - 0.05 * p[0], angle, 0);
            ResetBlend();
        }
        if (p[0] >= 40) {
            SetBlend(kBlendAdd, 255);
            if (p[0] <= 79) DrawStretched(x, y, 10.0, 6 - 0.15 * (p[0] - 40), angle, 0);
            ResetBlend();
        }
        AddSprite(255, x, y, p[5] / 130.0, 0, 2);
        AddSprite(255, x, y, p[5] / 100.0, 0, 1);
        p[0]++;
        if (p[0] >= 40 && p[1] < kRiderStop) StepAlong(p[1], p[2], angle, p[4]);
        if (f >= 40 && p[1] < kRiderStop) SpawnCarriedSparks(*this, kSparks, 6, p[1], p[2], p[4] / 2, p[3], 0);
    }
    UpdateCarriedSparks(*this, kSparks, 3, 3);
    FlashScreen(f, 40, 59, 140 - 7 * (f - 40));
    ShakeScreen(f, 40, 79, 80 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
