// Nether on one foe, driven by attack and magic, that may frighten it and lower its defence:
// spirits close in on it from all round under an aura, stop, then fly out through it.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kSpirits = {0, 99};  // 3 radius, 4 direction (degrees), 5 radius step, 6 scale (hundredths)
constexpr ParticleGroup kDust = {100, 999};  // as UpdateScaleSparks

void FrightenAndLowerDefence(CSpell& s)
{
    s.AddEffect(4, 10000, 0, 4 * s.level + 36);
    s.AddEffect(11, -25, 0, 4 * s.level + 46);
}

}  // namespace

CSpell_00611::CSpell_00611(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = FrightenAndLowerDefence});
}

int CSpell_00611::Animate(int f)
{
    if (!BeginFrame(f, 88, 54)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/025.png", "img1/Spell/026.png", "img1/Spell/202.png", "img1/Spell/112.png",
                         "img1/Spell/075.png", "img1/Spell/114.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00611.wav");
    }
    for (SkillParticle p : Live(kSpirits)) {
        const double direction = Degrees(p[4]);
        AddSprite(255, OrbitX(p[1], p[3], direction) / 100, OrbitY(p[2], p[3], direction) / 100, p[6] / 90.0, direction,
                  3);
    }
    const int aura = f <= 49 ? 15 * f : 380 - 15 * (f - 50);
    AddSprite(aura, tx, ty - 40, 2.0, 0, 0);
    AlphaSprite(aura, tx, ty - 40, 1.2, 0, 1);
    if (f <= 30) {
        const ParticleBurst spirit = {
            kSpirits, Fixed(tx), Fixed(ty - 40),
            {Rand(40000, 40000), Rand(0, 359), Rand(6000, 6000), Rand(25, 33), Fixed(0), Fixed(0), Fixed(0)},
        };
        SpawnParticles(spirit, 1, 0, 0);
    }
    // Until frame 50 a spirit stops at the target (or just past it); then all fly on through.
    for (SkillParticle p : Live(kSpirits)) {
        const double direction = Degrees(p[4]);
        AlphaSprite(255, OrbitX(p[1], p[3], direction) / 100, OrbitY(p[2], p[3], direction) / 100, p[6] / 100.0,
                    direction, 2);
        p[0]++;
        if (f >= 50 || p[3] > 0) p[3] -= p[5];
    }
    if (f <= 29) {
        if (int32_t* p = SpawnParticle(kDust)) {
            p[1] = (tx + 100 - GetRand(200)) * 100;
            p[2] = (ty + 60 - GetRand(200)) * 100;
            p[3] = GetRand(3600) + 1200;
            p[4] = GetRand(3599) + 80;
            p[4] -= GetRand(160);
            p[5] = 32 - GetRand(64);
            p[6] = GetRand(400) + 50;
            p[7] = GetRand(120) + 200;
        }
    }
    UpdateScaleSparks(*this, kDust, {.slot = 4});
    if (f <= 49) AddSprite(5 * f, tx, ty - 40, 1 + 0.05 * f, 0, 0);
    if (f >= 51) AddSprite(400 - 16 * (f - 50), tx, ty - 40, 3.6 + 0.04 * (f - 50), 0, 5);
    FlashScreen(f, 50, 59, 120 - 12 * (f - 50));
    if (f <= 29) {
        SetShake(10);
    } else if (f <= 39) {
        SetShake(40 - f);
    } else {
        ShakeScreen(f, 50, 64, 2 * (65 - f));
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
