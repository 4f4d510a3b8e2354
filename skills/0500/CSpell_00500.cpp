// A spirit blow at one foe: motes gather into an orb over the target, which bursts into sparks.
// From level 2 it may paralyse.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};     // 3 radius, 4 angle, 5 scale, 6 shrink, 7 amount, 8 amount at 29, 9 fade
constexpr ParticleGroup kSparks = {1000, 1099};  // 3 heading, 4 speed, 5 scale, 6 angle, 7 amount

constexpr ParticleBurst kMoteBurst = {
    kMotes, Fixed(0), Fixed(0),
    {Rand(20000, 20000), Rand(0, 359), Rand(300, 400), Rand(2, 4), Fixed(1), Rand(120, 60), Rand(4, 2)},
};
constexpr ParticleBurst kSparkBurst = {
    kSparks, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(2000, 4000), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};

constexpr int kOrbScale = 99998;  // thousandths
constexpr int kOrbTurn = 99999;   // tenths of a degree

void PartyEntries(CSpell& s)
{
    // From level 2 only, effect entry 1 is added with 4000 and 0 and a last argument that climbs
    // by 5 a level: 70 at level 2, 80 at level 4.
    if (s.level >= 2) s.AddEffect(1, 4000, 0, 5 * (s.level - 2) + 70);
}

void FoeEntries(CSpell& s)
{
    // For a foe the same entry takes amount 10000 and a chance 40 above the party's: 110 at level
    // 2.
    s.effects[1].amount = 10000;
    s.effects[1].chance = 5 * (s.level - 2) + 110;
}

}  // namespace

CSpell_00500::CSpell_00500(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = PartyEntries, .foeEntries = FoeEntries});
}

int CSpell_00500::Animate(int f)
{
    static constexpr FlashRamp kFlash[] = {{30, 39, 400, -10}};
    // When BeginFrame reports false the animation ends here and nothing is drawn for this frame.
    if (!BeginFrame(f, 70, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    // Words in scratch keep their values between frames, so the orb state written on frame 1
    // carries through the whole animation.
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/001.png", "img1/Spell/002.png", "img1/Spell/005.png", "img1/Spell/006.png",
                         "img1/Spell/009.png", "img1/Spell/053.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00500.wav");
        w[kOrbScale] = 3000;
    }
    // One mote a frame is spawned up to frame 24, around the target in hundredths of a pixel.
    if (f <= 24) SpawnParticles(kMoteBurst, 1, tx * 100, ty * 100);
    // The motes close in until frame 29, take their own strength there and fade from then on.
    for (SkillParticle p : Live(kMotes)) {
        const double angle = Degrees(p[4]);
        AddSprite(p[7], OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100,
                  f < 30 ? p[5] / 1000.0 : p[5] / 500.0, 0, 5);
        p[0]++;
        if (f < 30) {
            // Radius and scale shrink by 100/(shrink+100) a frame: with shrink 3 a 20000 radius
            // becomes 19417.
            p[3] = p[3] * 100 / (p[6] + 100);
            p[5] = p[5] * 100 / (p[6] + 100);
            p[7] += 6;
            if (f == 29) p[7] = p[8];
        } else {
            p[7] -= p[9];
        }
    }
    const double orbAngle = TenthDegrees(w[kOrbTurn]);
    if (f < 30) {
        AddSprite(9 * f, tx, ty - 30, w[kOrbScale] / 1000.0, orbAngle, 0);
        AddSprite(4 * f + 30, tx, ty - 30, w[kOrbScale] / 500.0, orbAngle, 4);
        // The orb starts at 3000 and loses 6f each frame, so after frames 1 to 29 it stands at
        // 3000 - 6 × 435 = 390.
        w[kOrbScale] -= 6 * f;
        w[kOrbTurn] += 9 * f;
    } else {
        // After frame 30 the two orb amounts fall from 500 and 200 to 0 at frame 50, while the
        // outer glow fades from 255.
        AddSprite(1250 - 25 * f, tx, ty - 30, 1.0, orbAngle, 0);
        AddSprite(500 - 10 * f, tx, ty - 30, 1.5, orbAngle, 3);
        AddSprite(495 - 8 * f, tx, ty - 30, 4.5 + 0.045 * (f - 30), 0, 2);
    }
    // All 80 sparks come out at once on frame 30.
    if (f == 30) SpawnParticles(kSparkBurst, 80, tx * 100, ty * 100);
    for (SkillParticle p : Live(kSparks)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // Speed keeps 100/120 of itself a frame: 3000 becomes 2500, then 2083.
        p[4] = p[4] * 100 / 120;
        p[7] -= 15;
    }
    FlashScreen(f, kFlash);
    // The strength falls as the frame passes: 12 at frame 30, 2 at frame 49.
    ShakeScreen(f, 30, 49, (50 - f) / 2 + 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
