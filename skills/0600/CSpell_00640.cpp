// Fire on every foe: the common light rises and glares while fireballs wheel out of it,
// shedding trails.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 3 radius, 4 angle (tenths), 5 size, 6 spin, 7 size growth, 8 radius growth (percent a frame)
constexpr ParticleGroup kFireballs = {0, 99};
constexpr ParticleGroup kTrails = {600, 1999};  // as StepShard
constexpr int kGlareSize = 99998;               // thousandths
// The wheeling fireballs leave the field long before their radius would leave 32 bits.
constexpr int64_t kFireballReach = 100000000;

}  // namespace

CSpell_00640::CSpell_00640(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00640::Animate(int f)
{
    const CommonLightRow& light = CommonLightOf(640);
    if (!BeginFrame(f, light.total, light.impact)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/253.png", "img1/Spell/009.png", "img1/Spell/214.png", "img1/Spell/243.png",
                         "img1/Spell/239.png", "img1/Spell/231.png", "img1/Spell/132.png", "img1/Spell/005.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00640.wav");
        scratch[kLightHeightWord] = kLightStartHeight;
        scratch[kGlareSize] = 500;
    }
    DrawLightBeamAndCross(*this, f, light);
    if (f >= 30) {
        // Whole scales only: the glare shows from frame 37.
        AddSprite(255, 400, LightHeight(*this), scratch[kGlareSize] / 1000, 0, 7);
        scratch[kGlareSize] = scratch[kGlareSize] * 112 / 100;
    }
    DrawLightCore(*this, f, light);
    RunLightFlares(*this, f, light);
    if (InFrames(f, 30, 57) && f % 3 == 0) {
        const ParticleBurst fireball = {
            kFireballs, Fixed(0), Fixed(0),
            {Fixed(4800), Rand(0, 3600), Fixed(250), RandSigned(24, 24, 0), Rand(103, 4), Rand(106, 5), Fixed(0)},
        };
        SpawnParticles(fireball, 1, 40000, scratch[kLightHeightWord]);
    }
    for (SkillParticle p : Live(kTrails)) {
        AlphaSprite(p[7] / 3, p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 6);
        AddSprite(p[7] * 2 / 3, p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 6);
        StepShard(p);
    }
    for (SkillParticle p : Live(kFireballs)) {
        const double angle = TenthDegrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle);
        const int y = OrbitY(p[2], p[3], angle);
        AlphaSprite(128, x / 100, y / 100, p[5] / 900.0, 0, 5);
        AddSprite(255, x / 100, y / 100, p[5] / 1000.0, 0, 5);
        p[0]++;
        p[4] += p[6];
        p[3] = GrowHeld(p[3], p[8], 100, kFireballReach);
        p[5] = GrowHeld(p[5], p[7], 100, kFireballReach);
        const ParticleBurst trail = {
            kTrails, Fixed(0), Fixed(0),
            {Rand(400, 800), Rand(0, 3599), RandDown(32, 64), Rand(12 * f - 190, 200), Rand(200, 120), Fixed(0),
             Fixed(0)},
        };
        SpawnParticles(trail, 1, x, y);
    }
    return EndCommonLight(*this, f, light);
}
