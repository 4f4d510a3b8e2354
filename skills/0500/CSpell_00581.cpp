// Wind over the whole foe side, lowering attack and magic: a spiral of blades opens from the
// middle of the screen, dust whirls out and thin blades flash round it.
#include <initializer_list>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kInnerBlades = {100, 299};  // 3 radius, 4 direction (degrees), 6 x-scale, 7 y-scale
constexpr ParticleGroup kOuterBlades = {300, 499};
constexpr ParticleGroup kSpiral = {500, 999};       // 3 radius, 4 direction (tenths), 5, 6 scales, 7 amount
constexpr ParticleGroup kDust = {1000, 1499};       // as StepShard

constexpr ParticleBurst kInnerRolls = {
    kInnerBlades, Fixed(400), Fixed(300),
    {Rand(10000, 8000), Rand(0, 359), Fixed(0), Rand(80, 120), Fixed(800), Fixed(0), Fixed(0)},
};
// Inner and outer blades share one update and differ only in the radius roll of their bursts.
constexpr ParticleBurst kOuterRolls = {
    kOuterBlades, Fixed(400), Fixed(300),
    {Rand(24000, 24000), Rand(0, 359), Fixed(0), Rand(80, 120), Fixed(800), Fixed(0), Fixed(0)},
};

// Level 1 gives -12 and 90 on entries 10 and 12, and each further level adds 1 to the cut and 3 to
// the last argument.
void LowerAttackAndMagic(CSpell& s)
{
    for (int entry : {10, 12}) s.AddEffect(entry, -11 - s.level, 0, 3 * s.level + 87);
}

void FoeLowerFurther(CSpell& s)
{
    // A flat -50 and 100 on the same two entries, whatever the level.
    for (int entry : {10, 12}) s.AddEffect(entry, -50, 0, 100);
}

void UpdateBlades(CSpell& s, const ParticleGroup& group, int slot)
{
    // Each blade is drawn twice at the same spot, half-alpha under additive, turned to its orbit
    // angle; its x-scale then falls to 100/132 of itself, losing about a quarter every frame.
    for (SkillParticle p : s.Live(group)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle) / 100;
        const int y = OrbitY(p[2], p[3], angle) / 100;
        s.SetBlend(kBlendAlpha, 128);
        s.DrawStretched(x, y, p[6] / 100.0, p[7] / 100.0, angle, slot);
        s.SetBlend(kBlendAdd, 255);
        s.DrawStretched(x, y, p[6] / 100.0, p[7] / 100.0, angle, slot);
        s.ResetBlend();
        p[0]++;
        p[6] = p[6] * 100 / 132;
    }
}

}  // namespace

CSpell_00581::CSpell_00581(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = LowerAttackAndMagic, .foeEntries = FoeLowerFurther});
}

int CSpell_00581::Animate(int f)
{
    if (!BeginFrame(f, 80, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/242.png", "img1/Spell/017.png", "img1/Spell/016.png", "img1/Spell/228.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00581.wav");
    }
    if (f <= 39) {
        for (int n = 0; n < 4; n++) {
            int32_t* p = SpawnParticle(kSpiral);
            if (!p) break;
            // Consecutive records stand 4.5 degrees apart round the spiral.
            const int r = int(p - scratch) / kSpiral.width;
            p[1] = 40000;
            p[2] = 30000;
            p[3] = 8000;
            // The angle comes from the record's place in the pool, not from the frame.
            p[4] = 45 * r + 2700;
            p[5] = 300;
            p[6] = 300;
            p[7] = 400;
        }
    }
    // Each frame a spiral blade moves one pixel outward, widens by 12%, thins by 4% and loses 6 of
    // its starting 400 amount, so the amount reaches zero after about 67 frames.
    for (SkillParticle p : Live(kSpiral)) {
        const double angle = TenthDegrees(p[4]);
        SetBlend(kBlendAdd, p[7]);
        DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 1000.0, p[6] / 1000.0,
                      angle, 0);
        ResetBlend();
        p[0]++;
        p[3] += 100;
        p[5] = p[5] * 112 / 100;
        p[6] = p[6] * 100 / 104;
        p[7] -= 6;
    }
    if (f <= 39) {
        // The burst is rebuilt every frame because its spread and its scale roll grow with f; at f
        // = 0 the spread terms are zero.
        const ParticleBurst dust = {
            kDust, RandDown(400 + 12 * f, 24 * f), RandDown(300 + 12 * f, 24 * f),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(12 * f + 50, 400), Rand(200, 120), Fixed(0),
             Fixed(0)},
        };
        SpawnParticles(dust, 3, 0, 0);
    }
    for (SkillParticle p : Live(kDust)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 3);
        StepShard(p);
    }
    // Inner blades spawn on even frames 0 to 30, sixteen in all, and outer ones on even frames 20
    // to 48, fifteen in all, so both sets run together from frame 20.
    if (f <= 30 && f % 2 == 0) SpawnParticles(kInnerRolls, 1, 0, 0);
    UpdateBlades(*this, kInnerBlades, 1);
    if (f >= 20 && f <= 48 && f % 2 == 0) SpawnParticles(kOuterRolls, 1, 0, 0);
    UpdateBlades(*this, kOuterBlades, 2);
    // The shake starts at 16 and reaches 0 at frame 49.
    ShakeScreen(f, 0, 49, (50 - f) / 3);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
