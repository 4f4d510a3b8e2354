// A spirit strike on one foe driven by attack: glitter swarms and motes close in on a shrinking,
// turning core, which bursts into a halo and shards.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};  // 3 radius, 4 angle (degrees), 5 scale, 6 shrink, 7 amount, 8 peak, 9 fade
constexpr ParticleGroup kShards = {1000, 1099};  // as UpdateSparks
constexpr ParticleGroup kGlitter = {1500, 1999};
// The core keeps its state in two scratch words that lie past every particle group here. The scale
// is set on frame 1, and the angle only ever has 9·f added to it.
constexpr int kCoreScale = 99998;  // thousandths
constexpr int kCoreAngle = 99999;  // tenths of a degree

}  // namespace

CSpell_00630::CSpell_00630(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00630::Animate(int f)
{
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/012.png");
        LoadSpellImage(1, "img1/Spell/061.png");
        LoadSpellImage(4, "img1/Spell/062.png");
        LoadSpellImage(5, "img1/Spell/007.png");
        LoadSpellImage(6, "img1/Spell/030.png");
        LoadSpellImage(7, "img1/Spell/032.png");
        LoadSpellImage(8, "img1/Spell/103.png");
        LoadSpellSound(0, "bgm1/SE/Spell/00500.wav");
        scratch[kCoreScale] = 3000;
    }
    if (f <= 29) SpawnBoxSparks(*this, kGlitter, 2, tx, ty, 160, 120, Fixed(0));
    UpdateScaleSparks(*this, kGlitter, {.slot = 8, .scaleDiv = 100, .fade = -10});
    if (f <= 24) {
        const ParticleBurst mote = {
            kMotes, Fixed(0), Fixed(0),
            {Rand(20000, 20000), Rand(0, 359), Rand(300, 400), Rand(2, 4), Fixed(1), Rand(120, 60), Rand(4, 2)},
        };
        // Positions are kept in hundredths of a pixel. The target is scaled by 100 here, and the
        // orbit results are divided by 100 again below.
        SpawnParticles(mote, 1, tx * 100, ty * 100);
    }
    // The motes close in until the impact, flare up, then stand and fade at twice the size.
    for (SkillParticle p : Live(kMotes)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(tx * 100, p[3], angle) / 100;
        const int y = OrbitY(ty * 100, p[3], angle) / 100;
        p[0]++;
        if (f <= 29) {
            AddSprite(p[7], x, y, p[5] / 1000.0, 0, 7);
            // Radius and scale shrink by the factor 100/(100+p[6]) each frame, with integer
            // division. With p[6] = 2, a radius of 20000 becomes 19607, then 19222.
            p[3] = p[3] * 100 / (100 + p[6]);
            p[5] = p[5] * 100 / (100 + p[6]);
            // The amount climbs by 6 a frame, then on frame 29 jumps to the peak held in p[8] for
            // the flare.
            p[7] = f == 29 ? p[8] : p[7] + 6;
        } else {
            // After the impact, radius and scale are no longer updated, so each mote stays where
            // it stopped while p[9] is taken off its amount every frame.
            AddSprite(p[7], x, y, p[5] / 500.0, 0, 7);
            p[7] -= p[9];
        }
    }
    const double coreAngle = TenthDegrees(scratch[kCoreAngle]);
    if (f <= 29) {
        // Both core layers sit 30 pixels above the target. Their amounts grow 9 and 4 a frame,
        // reaching 261 and 146 on frame 29.
        AddSprite(9 * f, tx, ty - 30, scratch[kCoreScale] / 1000.0, coreAngle, 0);
        AddSprite(4 * f + 30, tx, ty - 30, scratch[kCoreScale] / 500.0, coreAngle, 6);
        // From 3000 the scale loses 6·f on each frame through 29, which is 6·(1+…+29) = 2610 in
        // all, leaving 390. Over the same frames the angle gains 3915 tenths.
        scratch[kCoreScale] -= 6 * f;
        scratch[kCoreAngle] += 9 * f;
    } else {
        // The core's amount 1250 − 25f and the second layer's 500 − 10f both reach 0 on frame 50.
        // The halo's 495 − 8f lasts until frame 61, while its scale grows by 0.045 a frame from
        // 4.5.
        AddSprite(1250 - 25 * f, tx, ty - 30, 1.0, coreAngle, 0);
        AddSprite(500 - 10 * f, tx, ty - 30, 1.5, coreAngle, 5);
        AddSprite(495 - 8 * f, tx, ty - 30, 4.5 + 0.045 * (f - 30), 0, 4);
    }
    // The shards burst only once, on the first frame after the core stops shrinking.
    if (f == 30) {
        const ParticleBurst shards = {
            kShards, RandDown(30, 60), RandDown(30, 60),
            {Rand(0, 359), Rand(2000, 4000), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
        };
        SpawnParticles(shards, 80, tx * 100, ty * 100);
    }
    UpdateSparks(*this, kShards, {.slot = 1, .fade = 15, .slowDen = 120});
    ResetBlend();
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
