// Magic over the whole foe side that spends all the caster's MP: a core swells in the middle of
// the field while shock rings and beam streaks tear out of it. The more MP is left at the hit,
// the harder it lands; the caster's gauge empties.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kShockRings = {500, 599};  // whole pixels; 3 x-scale, 4 angle, 5 turn, 6 amount, 7 fade
constexpr ParticleGroup kStreaks = {1000, 1199};   // whole pixels; 3 size, 4, 5 factors, 6 amount, 7 fade, 8 growth, 9 angle

constexpr int kCoreScale = 99999;  // 10000ths
// The core grows faster every frame and would pass 32 bits at frame 114; by then it has long
// covered the screen, so it is held at a scale where one texel of it does.
constexpr int64_t kCoreScaleHeld = 10000000;

}  // namespace

CSpell_00507::CSpell_00507(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00507::OnImpact()
{
    CUnit* caster = Actor();
    if (!caster) return;
    // The MP left above the cost strengthens the hit, what is missing weakens it.
    const int64_t mp = caster->mp;
    if (mp > 0) {
        for (int64_t& pending : battle->pendingHp) {
            if (pending != 0) pending += pending * 2 * (mp - 27) / 100;
        }
        caster->mp = 0;
    }
    AddBonusDamage(*this);
}

int CSpell_00507::Animate(int f)
{
    static constexpr FlashRamp kFlash[] = {{30, 39, 400, -10}};
    if (!BeginFrame(f, 160, 90)) return kAnimateDone;
    int32_t* w = scratch;
    DarkenScreen(f, 190);
    if (f == 1) {
        LoadSpellImages({"img2/Spell/377.png", "img1/Spell/240.png", "img1/Spell/229.png", "img2/Spell/378.png",
                         "img1/Spell/312.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00507.wav");
        w[kCoreScale] = 100;
    }
    if (f < 50) AddSprite(300 - 6 * f, 400, 280, 15 - 0.4 * f, Degrees(3 * f), 0);
    if (f >= 30) {
        SetBlend(kBlendAdd, 1500 - 10 * f);
        DrawStretched(400, 280, 2.0, 0.2 + 0.02 * (f - 40), 0, 1);
        DrawRotated(400, 280, w[kCoreScale] / 10000.0, 0, 2);
        ResetBlend();
        w[kCoreScale] = GrowHeld(w[kCoreScale], (f - 30) / 4 + 100, 100, kCoreScaleHeld);
        if (f >= 70) {
            w[kCoreScale] = HoldGrowth(int64_t(w[kCoreScale]) * ((f - 70) / 2) / 100 + w[kCoreScale], kCoreScaleHeld);
        }
    }
    if (f >= 31 && f <= 99) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kShockRings);
            if (!p) break;
            p[1] = 400;
            p[2] = 280;
            p[3] = 5 * f - 118;
            p[4] = GetRand(3599);
            p[5] = 8 - GetRand(16);
            p[6] = 3 * f + 96;
            p[7] = -12 - GetRand(6);
        }
    }
    for (SkillParticle p : Live(kShockRings)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 100.0, 2.0, TenthDegrees(p[4]), 4);
        ResetBlend();
        p[0]++;
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] += p[7];
        if (p[6] < 1) p[0] = 0;
    }
    if (f >= 30 && f <= 99) {
        if (int32_t* p = SpawnParticle(kStreaks)) {
            p[1] = 400;
            p[2] = 280;
            p[3] = 0;
            p[4] = 10 + GetRand(90);
            p[5] = 10 + GetRand(90);
            p[6] = 5 * f + GetRand(64);
            p[7] = -10 - GetRand(5);
            p[8] = f - 22 + GetRand(8);
            p[9] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 100.0 * p[4] / 100.0, p[3] / 100.0 * p[5] / 100.0, Degrees(p[9]), 3);
        p[0]++;
        p[6] += p[7];
        p[3] += p[8];
        if (p[3] >= 600) p[0] = 0;
    }
    ResetBlend();
    FlashScreen(f, kFlash);
    if (f >= 30 && f <= 99) {
        SetShake((f - 30) / 5);
    } else {
        ShakeScreen(f, 100, 119, 120 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
