// Cold over a row of foes: rain thickens over a spinning flat layer while ever larger drops
// fall, land with a ripple and splash. Ability 392 makes the feared suffer more.
#include <algorithm>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// Word 0 of a drop is its state, not an age: 1 falling, 2 landed. 3 heading, 4 speed,
// 5 x-scale, 6 y-scale, 7 start height, 8 ripple size, 9 ripple amount.
constexpr ParticleGroup kDrops = {500, 999};
constexpr int kFalling = 1;
constexpr int kLanded = 2;
constexpr ParticleGroup kSplash = {1000, 1999};  // 3, 4 x and y speed, 5 scale (thousandths), 6 growth, 7 amount

void SpawnDrop(CSpell& s, int f, int ty)
{
    int32_t* p = s.SpawnParticle(kDrops);
    if (!p) return;
    p[1] = (370 - 3 * f + GetRand(60 + 6 * f)) * 100;
    p[2] = (ty - 660 + GetRand(120)) * 100;
    p[3] = 88 + GetRand(4);
    p[4] = 1000 + 40 * f;
    p[5] = f < 50 ? f + 25 : 2 * f - 25;
    p[6] = f < 50 ? f / 2 + 7 : (2 * f - 100) / 3 + f / 2 + 7;
    p[7] = p[2];
    p[8] = 120 + 10 * f;
    p[9] = 100 + 2 * f;
    // Only one drop in five leaves a ripple that shows.
    if (GetRand(4) != 0) p[9] = 0;
}

void SpawnSplash(CSpell& s, int f, int x, int y)
{
    for (int n = 0; n < 5; n++) {
        int32_t* p = s.SpawnParticle(kSplash);
        if (!p) return;
        p[1] = x;
        p[2] = y;
        p[3] = 300 + 12 * f - GetRand(600 + 24 * f);
        p[4] = -300 - GetRand(300 + 12 * f);
        p[5] = 10 + GetRand(2 * f);
        p[6] = 0;
        p[7] = 160 + GetRand(80);
    }
}

}  // namespace

CSpell_00532::CSpell_00532(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00532::OnImpact()
{
    ScaleFearedDamage(*this);
}

int CSpell_00532::Animate(int f)
{
    if (!BeginFrame(f, 120, 90)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        w[99999] = 100;
        w[99998] = 0;
        LoadSpellImages({"img1/Spell/080.png", "img1/Spell/081.png", "img1/Spell/082.png", "img1/Spell/083.png",
                         "img1/Spell/063.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00532.wav");
    }
    DrawSpinningLayer(*this, f, f < 100 ? std::min(150 * f, 150) : 150 - 8 * (f - 100), 400, ty, 4);
    if (f <= 89) {
        const int drops = 2 + (f >= 30) + (f >= 55) + (f >= 75);
        for (int n = 0; n < drops; n++) SpawnDrop(*this, f, ty);
    }
    for (SkillParticle p : Live(kDrops)) {
        if (p[0] == kFalling) {
            SetBlend(kBlendAdd, 255);
            DrawStretched(p[1] / 100, p[2] / 100, p[5] / 100.0, p[6] / 100.0, Degrees(p[3]), 1);
            ResetBlend();
            StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
            p[4] = p[4] * 106 / 100;
            // The ground rises toward the drops as the spell goes on.
            if (p[2] >= p[7] - 50 * f + 60000) {
                p[0] = kLanded;
                SpawnSplash(*this, f, p[1], p[2]);
            }
        } else {
            SetBlend(kBlendAdd, p[9] * 2 / 3);
            DrawTransformed(p[1] / 100, p[2] / 100, p[8] / 360.0, p[8] / 1080.0, 0, 2);
            ResetBlend();
            p[8] += 5;
            p[9] -= 10;
        }
    }
    for (SkillParticle p : Live(kSplash)) {
        AddSprite(p[7] / 3, p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, 3);
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[3] = p[3] * 100 / 105;
        p[4] += 50;
        p[5] += p[6];
        p[7] -= 5;
        if (p[7] < 0) p[0] = 0;
    }
    if (f <= 79) SpawnParticles(kFallingRain, 12, 0, 0);
    UpdateRain(*this, 128, 100.0, 0);
    FlashScreen(f, 50, 79, f - 50);
    FlashScreen(f, 80, 99, 30 + 8 * (f - 80));
    if (f <= 105) {
        ShakeScreen(f, 30, 105, (f - 30) / 4);
    } else {
        ShakeScreen(f, 106, 115, 2 * (116 - f));
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
