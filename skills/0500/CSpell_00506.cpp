// Magic over the whole foe side: a spray of shards and widening rings bursts from the middle of
// the field around a swelling core.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kSpray = {0, 999};      // 3 heading, 4 speed, 5 scale (5000ths), 6 growth, 7 amount, 8 turn
constexpr ParticleGroup kTrails = {1000, 2999};  // 5 scale, 7 amount
constexpr ParticleGroup kRings = {3000, 3099};   // 3 heading and angle, 4 speed, 5 scale, 6 growth, 7 amount, 8 turn

constexpr ParticleBurst kRingRolls = {
    kRings, Fixed(400), Fixed(280),
    {Rand(0, 359), Rand(340, 20), Fixed(800), Fixed(0), Fixed(10), Rand(2, 8), Fixed(0)},
};

constexpr int kCoreScale = 99999;  // hundredths

// Positions are hundredths of a pixel, so each shard starts at (400, 280). Growth falls with
// speed: 600 gives 1000/60+3 = 19, and 1799 gives -3+3 = 0, so the fastest shards barely swell.
void SpawnSpray(CSpell& s)
{
    int32_t* p = s.SpawnParticle(kSpray);
    if (!p) return;
    p[1] = 40000;
    p[2] = 28000;
    p[3] = GetRand(359);
    p[4] = 600 + GetRand(1200);
    p[5] = 100;
    p[6] = (1600 - p[4]) / 60 + 3;
    p[7] = 80;
    p[8] = 1 + GetRand(3);
}

bool OffField(const SkillParticle& p)
{
    // In pixels, a shard is dropped once it is more than 80 outside the area from (0, 0) to (800,
    // 600).
    return p[1] < -8000 || p[1] > 88000 || p[2] < -8000 || p[2] > 68000;
}

}  // namespace

CSpell_00506::CSpell_00506(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

void CSpell_00506::OnImpact()
{
    AddBonusDamage(*this);
}

int CSpell_00506::Animate(int f)
{
    static constexpr FlashRamp kFlash[] = {{0, 24, 0, 10}, {25, 39, 280, -7}, {80, 109, -640, 8}};
    if (!BeginFrame(f, 110, 70)) return kAnimateDone;
    DarkenScreen(f, 180);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/014.png", "img1/Spell/013.png", "img1/Spell/015.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00506.wav");
        scratch[kCoreScale] = 60;
    }
    // The spray moves from the first frame but shows only from frame 25.
    const bool shown = f >= 25;
    if (f < 90) {
        for (int n = 0; n < 10; n++) SpawnSpray(*this);
    }
    for (SkillParticle p : Live(kSpray)) {
        if (shown) {
            SetBlend(kBlendAdd, p[7]);
            // The strength word doubles as the angle.
            DrawSteady(p[1] / 100, p[2] / 100, p[5] / 5000.0, Degrees(p[7]), 0);
        }
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
        p[3] += p[8];
        // Speed gains 6 % a frame: 600, then 636, then 674.
        p[4] = p[4] * 106 / 100;
        // Zeroing the age word retires the shard, yet it still leaves a trail at its last place
        // this frame.
        if (OffField(p)) p[0] = 0;
        // One trail per live shard per frame, copying its position, scale and strength; the trail
        // loop below ends it once its age passes 4.
        if (int32_t* t = SpawnParticle(kTrails)) {
            t[1] = p[1];
            t[2] = p[2];
            t[5] = p[5];
            t[7] = p[7];
        }
    }
    for (SkillParticle p : Live(kTrails)) {
        if (shown) {
            SetBlend(kBlendAdd, p[7]);
            DrawSteady(p[1] / 100, p[2] / 100, p[5] / 5000.0, Degrees(p[7]), 0);
        }
        p[0]++;
        if (p[0] > 4) p[0] = 0;
    }
    // A ring on every frame divisible by four, up to 68.
    if (f <= 70 && f % 4 == 0) SpawnParticles(kRingRolls, 1, 0, 0);
    for (SkillParticle p : Live(kRings)) {
        SetBlend(kBlendAdd, p[7]);
        DrawSteady(p[1] / 100, p[2] / 100, p[5] / 5000.0, Degrees(p[3]), 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // Growth is added before the 9 % gain; the word is then held at 26000, a drawn scale of
        // 5.2.
        p[5] = (p[5] + p[6]) * 109 / 100;
        if (p[5] > 25999) p[5] = 26000;
        p[3] += p[8];
        p[7] += 30;
        p[4] = p[4] * 107 / 100;
    }
    ResetBlend();
    if (f < 40) {
        // Core strength is 20f+60, and its scale gains 16 % a frame: 60, then 69, then 80
        // hundredths.
        AddSprite(20 * f + 60, 400, 280, scratch[kCoreScale] / 100.0, 0, 2);
        scratch[kCoreScale] = scratch[kCoreScale] * 116 / 100;
    }
    FlashScreen(f, kFlash);
    // Shake climbs as f/4 and reaches 9 at frame 39; from frame 40 ShakeScreen takes over.
    if (f <= 39) {
        SetShake(f / 4);
    } else {
        ShakeScreen(f, 40, 108, 10);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
