// Cold at one foe: six icicles converge on points round the target one after another and
// shatter into crystals, frost, sparks and a ring, under a slow spray and a pulsing flash. The
// foe's agility may fall.
#include <algorithm>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kIcicles = {0, 99};           // 3 offset, 4 its heading, 5 angle, 6 scale, 7 amount, 8 spin, 9 life
constexpr ParticleGroup kCrystals = {50, 249, 20};    // 3 speed, 4 heading, 5 scale, 6 angle, 7 spin, 8 amount, 9 picture
constexpr ParticleGroup kFrost = {500, 999};          // 3 speed, 4 heading, 5 scale, 6 growth, 7 angle, 8 amount
constexpr ParticleGroup kRings = {1000, 1099};
constexpr ParticleGroup kSparks = {2000, 2199};
constexpr ParticleGroup kSpray = {2000, 2499, 20};

constexpr ParticleBurst kIcicleRolls = {
    kIcicles, RandDown(80, 160), RandDown(50, 160),
    {Rand(48000, 80000), Rand(0, 359), Rand(0, 359), Rand(160, 500), Fixed(0), RandSigned(10, 5, 0), Rand(24, 12)},
};
constexpr ParticleBurst kCrystalRolls = {
    kCrystals, Fixed(0), Fixed(0),
    {Rand(800, 5200), Rand(0, 359), Rand(20, 100), Rand(0, 359), RandSigned(4, 12, 0), Fixed(255), Rand(3, 5)},
};
constexpr ParticleBurst kFrostRolls = {
    kFrost, RandDown(6000, 12000), RandDown(6000, 12000),
    {Rand(120, 360), Rand(0, 359), Rand(24, 64), Rand(0, 1), Rand(0, 359), Rand(30, 30), Fixed(0)},
    1,
};
constexpr ParticleBurst kSparkRolls = {
    kSparks, RandDown(3000, 6000), RandDown(3000, 6000),
    {Rand(0, 359), Rand(500, 3500), Rand(8, 52), Rand(0, 359), Rand(150, 100), Fixed(0), Fixed(0)},
    1,
};
constexpr ParticleBurst kRingRolls = {
    kRings, Fixed(0), Fixed(0), {Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
};

void SlowAgility(CSpell& s)
{
    s.effects[14].amount += -44;
    s.effects[14].chance += 88 + 6 * (s.level - 1);
}

void FoeSlowAgility(CSpell& s)
{
    s.SetEffect(14, -200, s.effects[14].aux, 150);
}

void Shatter(CSpell& s, int x, int y)
{
    s.SpawnParticles(kCrystalRolls, 36, x, y);
    s.SpawnParticles(kFrostRolls, 6, x, y);
    s.SpawnParticles(kSparkRolls, 10, x, y);
    s.SpawnParticles(kRingRolls, 1, x, y);
}

}  // namespace

CSpell_00540::CSpell_00540(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = SlowAgility, .foeEntries = FoeSlowAgility, .foeLevelRule = true});
}

int CSpell_00540::Animate(int f)
{
    if (!BeginFrame(f, 110, 76)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/122.png", "img1/Spell/022.png", "img1/Spell/100.png", "img1/Spell/123.png",
                         "img1/Spell/124.png", "img1/Spell/125.png", "img1/Spell/126.png", "img1/Spell/127.png",
                         "img1/Spell/128.png", "img1/Spell/060.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00540.wav");
    }
    if (f == 1) SpawnSpray(*this, kSpray, 50, 240, tx * 100, ty * 100);
    UpdateSpray(*this, kSpray, std::min((f - 24) / 3, 40));
    if (f <= 40 && f % 8 == 0) SpawnParticles(kIcicleRolls, 1, tx * 100, ty * 100);
    for (SkillParticle p : Live(kCrystals)) {
        AddSprite(p[8], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[6]), p[9]);
        AddSprite(p[8] * 2 / 3, p[1] / 100, p[2] / 100, p[5] / 300.0, Degrees(p[6]), 9);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[3] = p[3] * 100 / 120;
        p[6] += p[7];
        EaseSpinOnEvenAge(p);
        p[8] -= 7;
    }
    for (SkillParticle p : Live(kFrost)) {
        AddSprite(p[8], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 1);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[5] += p[6];
        p[8] -= 2;
    }
    UpdateSparks(*this, kSparks, {.slot = 2, .fade = 8});
    for (SkillParticle p : Live(kRings)) {
        AddSprite(36 - p[0], p[1] / 100, p[2] / 100, 1.4 + 0.05 * p[0], 0, 9);
        p[0]++;
    }
    // An icicle closes on its point while it fades in; at the end of its life it breaks there,
    // and its pieces are first drawn on the next frame.
    for (SkillParticle p : Live(kIcicles)) {
        const double heading = Degrees(p[4]);
        const int px = OrbitX(p[1], p[3], heading);
        const int py = OrbitY(p[2], p[3], heading);
        AlphaSprite(p[7] / 3, px / 100, py / 100, p[6] / 100.0, Degrees(p[5]), 0);
        AddSprite(p[7], px / 100, py / 100, p[6] / 100.0, Degrees(p[5]), 0);
        p[0]++;
        p[3] = p[3] * 100 / 113;
        p[5] += p[8];
        p[6] = p[6] * 100 / 105;
        p[7] += 20;
        if (p[0] >= p[9]) {
            p[0] = 0;
            Shatter(*this, px, py);
        }
    }
    FlashScreen(f, 30, 89, 60 - 6 * (f % 10));
    ShakeScreen(f, 30, 79, 15 - f % 10);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
