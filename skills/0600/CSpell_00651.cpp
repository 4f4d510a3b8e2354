// Magic on every foe that may shock them: six stars fly out of the middle of the field,
// scattering sparks and bursts for their first twenty frames.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kStars = {0, 99};      // 3 heading (degrees), 4 speed, 5 scale (hundredths)
constexpr ParticleGroup kSparks = {100, 499};  // as UpdateScaleSparks
constexpr ParticleGroup kBursts = {500, 999};  // 3 scale (thousandths), 4 growth time (frames)

void Shock(CSpell& s)
{
    s.AddEffect(3, 100, 0, 4 * s.level + 52);
}

// The enemy's cast sets the shock outright, whatever the abilities made of it.
void ShockSet(CSpell& s)
{
    s.effects[3].amount = 100;
    s.effects[3].chance = 80;
}

}  // namespace

CSpell_00651::CSpell_00651(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Shock, .foeEntries = ShockSet});
}

int CSpell_00651::Animate(int f)
{
    if (!BeginFrame(f, 60, 20)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/284.png", "img1/Spell/045.png", "img1/Spell/285.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00651.wav");
        for (int k = 0; k < 6; k++) {
            if (int32_t* w = SpawnParticle(kStars)) {
                w[1] = 40000;
                w[2] = 28000;
                w[3] = 60 * k;
                w[4] = 3000;
                w[5] = 128;
            }
        }
    }
    for (SkillParticle p : Live(kBursts)) {
        AlphaSprite(255, p[1] / 100, p[2] / 100, p[3] / 1000.0, 0, 2);
        p[0]++;
        if (p[0] <= p[4]) p[3] += 120;
        if (p[0] >= p[4] + 15) p[3] = p[3] * 100 / 112;
    }
    for (SkillParticle p : Live(kStars)) {
        AlphaSprite(255, p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[3]), 0);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        if (p[0] >= 20) continue;
        const ParticleBurst sparks = {
            kSparks, Fixed(0), Fixed(0),
            {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(200, 200), Rand(200, 120), Fixed(0), Fixed(0)},
            1,
        };
        SpawnParticles(sparks, 2, p[1], p[2]);
        const ParticleBurst burst = {
            kBursts, RandDown(10000, 20000), RandDown(10000, 20000),
            {Fixed(100), Rand(3, 12), Fixed(0), Fixed(0), Fixed(0), Fixed(0), Fixed(0)},
            1,
        };
        SpawnParticles(burst, 1, p[1], p[2]);
    }
    UpdateScaleSparks(*this, kSparks, {.slot = 1, .fade = 5});
    ShakeScreen(f, 0, 29, (30 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
