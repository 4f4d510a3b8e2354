// Nether at one foe: rain falls while wisps, spirits and faint apparitions gather round the
// target; at the impact every apparition flares up at once among rings and a burst. Fear and
// a lowered mind may land; ability 392 makes the feared suffer more.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kWisps = {500, 999};          // 3 heading, 4 speed, 5 scale, 6 amount, 7 its step, 8 fading
constexpr ParticleGroup kApparitions = {1000, 1099};  // 3 scale, 4 angle
constexpr ParticleGroup kRings = {2000, 2099};
constexpr ParticleGroup kBurst = {2100, 2499};
constexpr ParticleGroup kSpirits = {2500, 2999};      // as 530's motes, 8 angle, 9 spin

constexpr ParticleBurst kBurstRolls = {
    kBurst, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(1500, 5000), Rand(5, 30), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};
constexpr ParticleBurst kRingRolls = {
    kRings, Rand(-120, 240), Rand(-120, 240),
    {Rand(1200, 600), Rand(2, 10), Rand(1000, 200), RandDown(-20, 5), Rand(-45, 120), Rand(300, 100), Fixed(0)},
};

void FearAndDoubt(CSpell& s)
{
    // Level 1 gives 20000 and each further level adds 1200, so level 5 gives 24800. The chance is
    // raised by 55 on top of whatever it already holds.
    s.effects[4].amount = 20000 + 1200 * (s.level - 1);
    s.effects[4].chance += 55;
    // This amount is negative and deepens with level: -30 at level 1 and -42 at level 5. Its
    // chance rises by 100.
    s.effects[13].amount = -30 - 3 * (s.level - 1);
    s.effects[13].chance += 100;
}

void FoeFearAndDoubt(CSpell& s)
{
    // Fixed values replace the level-scaled ones, and each effect's own aux is passed back
    // unchanged.
    s.SetEffect(4, 50000, s.effects[4].aux, 200);
    s.SetEffect(13, -100, s.effects[13].aux, 200);
}

void SpawnApparition(CSpell& s, int tx, int ty)
{
    int32_t* p = s.SpawnParticle(kApparitions);
    if (!p) return;
    // A coin roll places the apparition 100 to 300 pixels to either side of the target. It also
    // sits within 200 pixels above or below the target. Positions are in hundredths.
    p[1] = GetRand(1) == 0 ? (tx + 100 + GetRand(200)) * 100 : (tx - 100 - GetRand(200)) * 100;
    p[2] = (ty + 200 - GetRand(400)) * 100;
    p[3] = 40 + GetRand(25);
    p[4] = GetRand(359);
}

void SpawnSpirit(CSpell& s, int f, const LateMoteScale* late)
{
    int32_t* p = SpawnDriftMote(s, kSpirits, f, late);
    if (!p) return;
    p[8] = GetRand(359);
    p[9] = 3 - GetRand(6);
}

}  // namespace

CSpell_00531::CSpell_00531(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = FearAndDoubt, .foeEntries = FoeFearAndDoubt});
}

void CSpell_00531::OnImpact()
{
    ScaleFearedDamage(*this);
}

int CSpell_00531::Animate(int f)
{
    if (!BeginFrame(f, 110, 70)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 188);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/080.png", "img1/Spell/084.png", "img1/Spell/085.png", "img1/Spell/025.png",
                         "img1/Spell/086.png", "img1/Spell/087.png", "img1/Spell/088.png", "img1/Spell/089.png",
                         "img1/Spell/016.png", "img1/Spell/090.png", "img1/Spell/079.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00531.wav");
    }
    // Only frames 4 to 34 can spawn an apparition, and each needs a GetRand(5) roll of zero, so
    // the count varies from cast to cast.
    if (InFrames(f, 4, 34) && GetRand(5) == 0) SpawnApparition(*this, tx, ty);
    // An apparition shows faintly once as it is born; from the impact on all of them flare up.
    for (SkillParticle p : Live(kApparitions)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        const double scale = p[3] / 100.0;
        const double angle = Degrees(p[4]);
        if (p[0] < 20) {
            // The bright layer rises by 24 a frame to 240 at age 10, then falls back to 24 at age
            // 19. The dim layer follows at a third of that and peaks at 80.
            SetBlend(kBlendAdd, p[0] <= 10 ? 24 * p[0] : 240 - 24 * (p[0] - 10));
            DrawRotated(x, y, scale, angle, 3);
            DrawRotated(x, y, scale, angle, 3);
            SetBlend(kBlendAdd, p[0] <= 10 ? 8 * p[0] : 80 - 8 * (p[0] - 10));
            DrawRotated(x, y, scale, angle, 2);
            ResetBlend();
        }
        if (f >= 60) {
            // The flare strength drops by 8 a frame from 255 at frame 60, reaching 7 at frame 91.
            SetBlend(kBlendAdd, 255 - 8 * (f - 60));
            DrawRotated(x, y, scale, angle, 3);
            DrawRotated(x, y, scale, angle, 3);
            SetBlend(kBlendAdd, 255 - 8 * (f - 60));
            DrawRotated(x, y, scale, angle, 5);
            ResetBlend();
        }
        p[0]++;
    }
    if (f <= 69) {
        // Read against the kWisps slots, each wisp's amount (6) and fading flag (8) start at zero.
        const ParticleBurst wisps = {
            kWisps, RandDown(3 * f, 6 * f), RandDown(3 * f - 50, 6 * f),
            {Rand(0, 359), Rand(60, 140), Rand(20, 40), Fixed(0), Rand(3, 2), Fixed(0), Fixed(0)},
        };
        // One wisp spawns each frame through frame 9. The count rises by one every ten frames,
        // reaching seven a frame over frames 60 to 69.
        SpawnParticles(wisps, f / 10 + 1, tx * 100, ty * 100);
    }
    // A wisp fades in to about 66 and out again.
    for (SkillParticle p : Live(kWisps)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        // With a step of 3 the amount climbs 0, 3, ..., 66. Because 66 passes 65, the flag flips
        // and the same step is subtracted each frame after that.
        p[6] += p[8] == 1 ? -p[7] : p[7];
        if (p[6] > 65 && p[8] == 0) p[8] = 1;
    }
    // The burst and the rings are spawned at the target on frame 60, both in hundredths, and are
    // updated every frame after.
    if (f == 60) SpawnParticles(kBurstRolls, 240, tx * 100, ty * 100);
    UpdateSparks(*this, kBurst, {.slot = 8, .fade = 12, .slowDen = 120});
    if (f == 60) SpawnParticles(kRingRolls, 8, tx * 100, ty * 100);
    UpdateCuts(*this, kRings, {.slot = 7, .fade = 12});
    if (InFrames(f, 60, 109)) {
        // From the impact to frame 109 a widening glow fades by 5 a frame. The second sprite fades
        // by 6 a frame, and the alpha layer by 10 a frame starting from 400.
        AddSprite(255 - 5 * (f - 60), tx, ty - 40, 5 + 0.02 * (f - 60), 0, 6);
        AddSprite(255 - 6 * (f - 60), tx, ty - 40, 1.0, 0, 5);
        AlphaSprite(400 - 10 * (f - 60), tx, ty - 40, 1.0, 0, 5);
    }
    if (f <= 59) {
        // Before the impact one spirit spawns each frame at the default scale. From frame 60
        // through frame 84 five spawn each frame using kScatteredMotes.
        SpawnSpirit(*this, f, nullptr);
    } else if (f <= 84) {
        for (int n = 0; n < 5; n++) SpawnSpirit(*this, f, &kScatteredMotes);
    }
    for (SkillParticle p : Live(kSpirits)) {
        // Image 10 is drawn before the impact and image 9 after it. The spin p[9] turns each
        // spirit by -3 to 3 degrees a frame.
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[3] / 1000.0, Degrees(p[8]), f < 60 ? 10 : 9);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[5]), p[6]);
        p[3] += p[4];
        p[7] -= 10;
        p[8] += p[9];
        // Once the amount drops below zero, the spirit is ended by zeroing its age.
        if (p[7] < 0) p[0] = 0;
    }
    // New rain keeps falling through frame 99. The drops still alive are drawn with the
    // post-impact settings from frame 60 on.
    if (f <= 99) SpawnParticles(kFallingRain, 12, 0, 0);
    if (f < 60) {
        UpdateRain(*this, 128, 100.0, 0);
    } else {
        UpdateRain(*this, 240 - 4 * (f - 60), 80.0, 4);
    }
    // The flash runs from 200 at frame 60 down to 20 at frame 69. The shake then eases from 30 to
    // 1 over frames 60 to 89.
    FlashScreen(f, 60, 69, 200 - 20 * (f - 60));
    ShakeScreen(f, 60, 89, 90 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
