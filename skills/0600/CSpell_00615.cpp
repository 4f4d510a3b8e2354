// A costly magic blast over the whole foe side that their mind barely resists: an orb gathers
// in the middle of the field under clouds and rays, then bursts into a ring, fragments and a
// wide glow.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kCloud = {0, 499};       // as StepShard
constexpr ParticleGroup kRays = {500, 599};
constexpr ParticleGroup kFragments = {600, 999};

constexpr ParticleBurst kEarlyRays = {
    kRays, Fixed(400), Fixed(280),
    {Rand(50, 200), Rand(0, 3599), RandDown(8, 16), Fixed(500), RandDown(-12, 6), Fixed(0), Fixed(0)},
    1,
};
constexpr ParticleBurst kLateRays = {
    kRays, Fixed(400), Fixed(280),
    {Rand(50, 320), Rand(0, 3599), RandDown(8, 16), Fixed(500), RandDown(-12, 6), Fixed(0), Fixed(0)},
    1,
};

}  // namespace

CSpell_00615::CSpell_00615(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00615::Animate(int f)
{
    if (!BeginFrame(f, 120, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/053.png", "img1/Spell/214.png", "img1/Spell/052.png", "img1/Spell/005.png",
                         "img1/Spell/132.png", "img1/Spell/009.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00615.wav");
    }
    if (f >= 40 && f <= 78 && f % 2 == 0) SpawnFragment(*this, kFragments, Rand(1600, 2400), Rand(1600, 1600));
    UpdateFragments(*this, kFragments, 2, 108);
    if (f <= 39) AddSprite(15 * f, 400, 280, 0.66 + 0.01 * f, 0, 2);
    if (f >= 20 && f <= 39) AddSprite(20 * (f - 20), 400, 280, 24 - 1.2 * (f - 20), 0, 3);
    if (f >= 40) {
        AddSprite(600 - 10 * (f - 40), 400, 280, 8 + 0.04 * (f - 40), 0, 3);
        AddSprite(f <= 94 ? 160 : 150 - 10 * (f - 95), 400, 280, 0.66 * (f - 40), 0, 4);
        AddSprite(f <= 94 ? 255 : 255 - 16 * (f - 95), 400, 280, 0.3 + 0.04 * (f - 40), 0, 5);
    }
    if (f <= 39) {
        const ParticleBurst cloud = {
            kCloud, RandDown(400 + 5 * f, 10 * f), RandDown(280 + 5 * f, 10 * f),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
        };
        SpawnParticles(cloud, 3, 0, 0);
    } else if (f <= 84) {
        const int g = 10 * (f - 40) + 200;
        const ParticleBurst cloud = {
            kCloud, RandDown(400 + 8 * f, 16 * f), RandDown(280 + 8 * f, 16 * f),
            {Fixed(0), Rand(0, 3599), RandDown(32, 64), Rand(g, g), Rand(200, 120), Fixed(0), Fixed(0)},
        };
        SpawnParticles(cloud, 6, 0, 0);
    }
    for (SkillParticle p : Live(kCloud)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 0);
        StepShard(p);
    }
    // Around frame 75 the rays fill their pool and a few of the three a frame are dropped.
    if (f <= 29) SpawnParticles(kEarlyRays, 1, 0, 0);
    if (f >= 41 && f <= 87) SpawnParticles(kLateRays, 3, 0, 0);
    UpdateRays(*this, kRays, 1, 1);
    FlashScreen(f, 40, 59, 180 - 9 * (f - 40));
    ShakeScreen(f, 40, 109, (110 - f) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
