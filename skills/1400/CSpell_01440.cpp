// A crossing cut on one foe; a hit that draws blood gives the front row a sip of MP.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/1400/SubSpells1400.h"

namespace {

// Sparks at the target: words 3 angle (degrees), 4 spin, 5 scale (hundredths), 6 growth,
// 7 amount, 8 fade. Never freed.
constexpr ParticleGroup kSparks = {0, 9};
// Spawned five at a time on frame 10 at the target itself, as both offsets are Fixed(0).
constexpr ParticleBurst kSparkBurst = {
    kSparks, Fixed(0), Fixed(0),
    {Rand(0, 359), RandSigned(3, 6, 1), Rand(80, 80), Rand(2, 2), Rand(200, 200), RandDown(-10, 10), Fixed(0)},
    1,
};
// Chips: words 3 heading, 4 speed, 5 scale (thousandths), 6 growth, 7 angle, 8 amount, 9 turn.
constexpr ParticleGroup kChips = {10, 509};
// Chips are placed in hundredths of a pixel, so their offsets are in hundredths too; twenty come
// each frame from 10 to 14.
constexpr ParticleBurst kChipBurst = {
    kChips, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(1000, 1000), Fixed(6), Rand(2, 8), Rand(0, 359), Rand(250, 50), RandDown(4, 8)},
};

}  // namespace

CSpell_01440::CSpell_01440(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01440::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{10, 19, 200, -10}};
    // Ends the animation once BeginFrame refuses frame n.
    if (!BeginFrame(n, 48, 10)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img3/Spell/389.png", "img3/Spell/390.png", "img3/Spell/391.png", "img3/Spell/392.png",
                         "img3/Spell/393.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/01440.wav");
    }
    // f counts frames since the cut starts at 10; the wide stroke's height 5 - 0.25f reaches 0 at
    // frame 30, the thin one's 1 - 0.09f near frame 21.
    const int f = n - 10;
    if (n >= 10) {
        SetBlend(kBlendAdd, 400 - 20 * f);
        DrawStretched(tx, ty, 0.6 * f + 2, 5 - 0.25 * f, -1.30899675, 0, false);
        SetBlend(kBlendAdd, 400 - 40 * f);
        DrawStretched(tx, ty, 0.05 * f + 0.4, 1 - 0.09 * f, 2.18166125, 4, false);
    }
    // Two more thin strokes follow at frames 12 and 14, at 20 and 45 degrees.
    if (n >= 12) {
        const int g = n - 12;
        SetBlend(kBlendAdd, 400 - 40 * g);
        DrawStretched(tx, ty, 0.05 * g + 0.4, 1 - 0.09 * g, 0.3490658, 4, false);
    }
    if (n >= 14) {
        const int h = n - 14;
        SetBlend(kBlendAdd, 400 - 40 * h);
        DrawStretched(tx, ty, 0.02 * h + 0.2, 0.5 - 0.044 * h, 0.78539805, 4, false);
    }
    if (n == 10) SpawnParticles(kSparkBurst, 5, tx, ty);
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        DrawSteady(p[1], p[2], p[5] / 100.0, Degrees(p[3]), 2);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[7] += p[8];
    }
    if (n >= 10 && n <= 14) SpawnParticles(kChipBurst, 20, tx * 100, ty * 100);
    for (SkillParticle p : Live(kChips)) {
        SetBlend(kBlendAdd, p[8]);
        DrawSteady(p[1] / 100, p[2] / 100, p[5] / 1000.0, Degrees(p[7]), 3);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
        p[8] -= 10;
        p[3] += p[9];
        // Speed falls by a tenth of itself each frame in integer steps: 1000, 909, 826, and so on.
        p[4] = p[4] * 100 / 110;
    }
    if (n >= 10) {
        // Four layered draws of picture 1 at the target; the first and last fade as 208 - 8n, from
        // 128 at frame 10 to 0 at frame 26.
        SetBlend(kBlendAlpha, 208 - 8 * n);
        DrawSteady(tx, ty, 1, 0, 1);
        SetBlend(kBlendAdd, 255 - 16 * f);
        DrawSteady(tx, ty, 1, 0, 1);
        SetBlend(kBlendAdd, 128 - 6 * f);
        DrawSteady(tx, ty, 1 + 0.05 * f, 0, 1);
        SetBlend(kBlendAdd, 208 - 8 * n);
        DrawSteady(tx, ty, 1 + 0.4 * f, 0, 1);
    }
    ResetBlend();
    FlashScreen(n, kFlash);
    // The last argument falls from 20 at frame 10 to 2 at frame 19.
    ShakeScreen(n, 10, 19, 2 * (20 - n));
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}

void CSpell_01440::OnImpact()
{
    // Works only when the actor sits in the front row; any enemy slot with pending HP of 1 or more
    // counts as a hit that drew blood.
    if (battle->actorSlot < 0 || battle->actorSlot >= kFrontSlots) return;
    bool drewBlood = false;
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (battle->pendingHp[slot] >= 1) drewBlood = true;
    }
    if (!drewBlood) return;
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* u = battle->GetUnit(slot);
        if (!u) continue;
        u->mp += 1;
        // Each present front-row unit gets 1 MP, clamped to its max MP stat.
        if (u->mp > u->stats[StatMaxMp]) u->mp = u->stats[StatMaxMp];
    }
}
