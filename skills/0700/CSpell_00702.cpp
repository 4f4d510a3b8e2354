// Fire over the whole foe side: a blaze gathers off the left edge, bolts of fire race across
// the field shedding embers, and streaks and sparks sweep after them under a red glow. The
// whole front row pays in gauge, MP and strength.
#include <algorithm>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kBolts = {0, 99};       // 3 speed, 4 heading (degrees), 7 width, 8 height
constexpr ParticleGroup kEmbers = {100, 999};
constexpr ParticleGroup kSparks = {1000, 1499}; // 3 speed, 4 heading (tenths), 5 turn, 6 scale, 7 amount
constexpr ParticleGroup kStreaks = {1500, 1999};  // 3 y speed, 4 width, 5 height (thousandths), 6 amount

// A streak more than doubles its width every frame; held at a thousand times the picture it
// still covers the screen from its spot left of it, and the word stays in 32 bits.
constexpr int64_t kStreakWidthBound = 1000000;

}  // namespace

CSpell_00702::CSpell_00702(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00702::OnImpact()
{
    if (BacklashSpared(*this)) return;
    DrainFrontRow(*this, 2000, 2);
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* unit = battle->GetUnit(slot);
        if (!unit) continue;
        for (int entry = 10; entry <= 14; entry++) {
            unit->status[entry].value = std::max(-50, unit->status[entry].value - 10);
        }
    }
}

int CSpell_00702::Animate(int f)
{
    if (!BeginFrame(f, 100, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImage(1, "img1/Spell/207.png");
        LoadSpellImage(3, "img1/Spell/231.png");
        LoadSpellImage(4, "img1/Spell/118.png");
        LoadSpellImage(5, "img1/Spell/167.png");
        LoadSpellImage(10, "img1/Spell/207.png");
        LoadSpellImage(11, "img1/Spell/053.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00702.wav");
    }
    if (f <= 39) AddSprite(8 * f, -400, 400, 0.2 * f + 4, 0, 1);
    if (InFrames(f, 40, 64)) {
        for (int n = 0; n < 10; n++) {
            int32_t* p = SpawnParticle(kStreaks);
            if (!p) break;
            p[1] = -10000;
            p[2] = GetRand(600) * 100;
            p[3] = 0;
            p[4] = GetRand(360) + 120;
            p[5] = GetRand(80) + 60;
            p[6] = GetRand(100) + 40;
        }
    }
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 10);
        ResetBlend();
        p[0]++;
        p[2] += p[3];
        p[4] = HoldGrowth(int64_t(p[4]) + int64_t(p[4]) * 100 / 94, kStreakWidthBound);
        p[5] -= 4;
        if (p[5] < 0) p[0] = 0;
    }
    UpdateEmbers(*this, kEmbers, 120);
    if (f <= 28 && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kBolts)) {
            p[1] = -10000;
            p[2] = 2400 * f - GetRand(120) * 100 + 6000;
            p[3] = 7000;
            p[4] = 0;
            p[7] = 200;
            p[8] = 500;
        }
    }
    UpdateBolts(*this, kBolts, kEmbers, false);
    if (InFrames(f, 40, 79)) {
        for (int n = 0; n < 48; n++) {
            int32_t* p = SpawnParticle(kSparks);
            if (!p) break;
            p[1] = 8000 * f - GetRand(200) * 100 - 310000;
            p[2] = GetRand(600) * 100;
            p[3] = GetRand(800) + 400;
            p[4] = GetRand(3599);
            p[5] = 32 - GetRand(64);
            p[6] = GetRand(400) + 50;
            p[7] = GetRand(120) + 200;
        }
    }
    for (SkillParticle p : Live(kSparks)) AlphaSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 10);
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 11);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 110;
        p[4] += p[5];
        p[6] = p[6] * 100 / 105;
        p[7] -= 5;
        if (p[7] < 0) p[0] = 0;
    }
    FlashScreen(f, 40, 79, 96, GetColor(255, 0, 0));
    FlashScreen(f, 40, 79, 7 * f - 280);
    FlashScreen(f, 80, 99, 1000 - 10 * f);
    if (f <= 19) {
        SetShake(20);
    } else if (f <= 29) {
        SetShake(2 * (30 - f));
    } else {
        ShakeScreen(f, 40, 69, 30 - (f - 40) / 2);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
