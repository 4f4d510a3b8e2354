// Nether strike on one foe: rainbow stars rise from under the target and fall back on it in a
// shower of sparks. The caster pays for it with a share of its own HP.
#include <algorithm>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kRisingStars = {0, 6};       // 3 speed, 4 heading (tenths), 5 turn, 6 scale, 7..9 colour
constexpr ParticleGroup kRisingSparks = {100, 999};  // 3 speed, 4 heading (tenths), 5 turn, 6 scale, 7..9 colour
constexpr ParticleGroup kFallingStars = {1000, 1006};
constexpr ParticleGroup kFallingSparks = {1100, 1999};

constexpr int kColours[7][3] = {
    {255, 0, 0}, {255, 160, 0}, {255, 255, 0}, {32, 255, 0}, {0, 255, 220}, {0, 30, 255}, {210, 0, 255},
};

void PaintFromTable(int32_t* p, int index)
{
    p[7] = kColours[index][0];
    p[8] = kColours[index][1];
    p[9] = kColours[index][2];
}

// Sparks shed by a star from its new position, in the star's colour.
void ShedSparks(CSpell& s, const ParticleGroup& group, SkillParticle star)
{
    for (int n = 0; n < 2; n++) {
        int32_t* p = s.SpawnParticle(group);
        if (!p) return;
        p[1] = (star[1] / 100 + 80 - GetRand(160)) * 100;
        p[2] = (star[2] / 100 + 80 - GetRand(160)) * 100;
        p[3] = GetRand(3600) + 1200;
        p[4] = GetRand(3599);
        p[5] = 32 - GetRand(64);
        p[6] = GetRand(400) + 50;
        p[7] = star[7];
        p[8] = star[8];
        p[9] = star[9];
    }
}

// After its first frame a spark's speed is its shrinking scale.
void UpdateStarSparks(CSpell& s, const ParticleGroup& group, int scaleDiv, int slot)
{
    for (SkillParticle p : s.Live(group)) {
        SetDrawBright(p[7], p[8], p[9]);
        s.SetBlend(kBlendAdd, 10 * p[0]);
        s.DrawRotated(p[1] / 100, p[2] / 100, static_cast<double>(p[6]) / scaleDiv, 0, slot);
        s.ResetBlend();
        SetDrawBright(255, 255, 255);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        const int32_t v = p[6] * 100 / 105;
        p[3] = v;
        p[4] += p[5];
        p[6] = v;
    }
}

}  // namespace

CSpell_00700::CSpell_00700(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.foeClearsElement = true});
}

// The loss goes straight to HP, so no popup shows it and it never fells the caster.
void CSpell_00700::OnImpact()
{
    if (BacklashSpared(*this)) return;
    CUnit* caster = Actor();
    if (!caster) return;
    const int64_t loss = caster->stats[StatMaxHp] * (42 - 2 * level) / 100;
    caster->hp = std::max<int64_t>(1, caster->hp - loss);
}

int CSpell_00700::Animate(int f)
{
    if (!BeginFrame(f, 98, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img2/Spell/361.png", "img2/Spell/362.png", "img2/Spell/363.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00700.wav");
    }
    const int tx = GetTargetScreenX();
    if (InFrames(f, 48, 68) && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kFallingStars)) {
            p[1] = (tx + GetRand(240) - 120) * 100;
            p[2] = -12000;
            p[3] = 8800;
            p[4] = GetRand(100) + 850;
            p[5] = GetRand(33) + 66;
            PaintFromTable(p, static_cast<int>((p - scratch) / 10) - kFallingStars.first);
        }
    }
    for (SkillParticle p : Live(kFallingStars)) {
        SetDrawBright(p[7], p[8], p[9]);
        SetBlend(kBlendAdd, 500 - 20 * p[0]);
        DrawStretched(p[1] / 100, p[2] / 100, 5.0, 5.0 - 0.2 * p[0], TenthDegrees(p[4]), 2);
        SetBlend(kBlendAdd, 255);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, TenthDegrees(p[4]), 0);
        SetDrawBright(255, 255, 255);
        ResetBlend();
        p[0]++;
        // Below the screen a star stops and stays out of sight.
        if (p[2] < 70000) StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[3] = p[3] * 105 / 100;
        if (p[2] < 70000) ShedSparks(*this, kFallingSparks, p);
    }
    UpdateStarSparks(*this, kFallingSparks, 500, 0);
    if (f <= 20 && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kRisingStars)) {
            p[1] = (tx + GetRand(160) - 80) * 100;
            p[2] = 70000;
            p[3] = GetRand(800) + 1600;
            if (GetRand(1) == 1) {
                p[4] = 2580 - GetRand(120);
                p[5] = GetRand(4) + 8;
            } else {
                p[4] = GetRand(120) + 2820;
                p[5] = -(GetRand(4) + 8);
            }
            p[6] = GetRand(40) + 40;
            PaintFromTable(p, static_cast<int>((p - scratch) / 10) - kRisingStars.first);
        }
    }
    for (SkillParticle p : Live(kRisingStars)) {
        SetDrawBright(p[7], p[8], p[9]);
        AddSprite(255, p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 0);
        SetDrawBright(255, 255, 255);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[3] = p[3] * 104 / 100;
        p[4] += p[5];
        if (p[0] < 50) ShedSparks(*this, kRisingSparks, p);
    }
    UpdateStarSparks(*this, kRisingSparks, 1000, 1);
    FlashScreen(f, 48, 67, 486 - 7 * f);
    ShakeScreen(f, 48, 77, 78 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
