// Fire over the whole foe side, the strongest of the three: a core swells in the middle of the
// field under a halo while embers wheel out, rays turn and orbs spiral away shedding sparks.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kEmbers = {0, 499};     // 3 radius, 4 direction (tenths), 5, 6 scales, 7 amount
constexpr ParticleGroup kOrbs = {500, 599};     // 3 radius, 4 direction, 5 scale, 6 turn, 7, 8 growth in percent
constexpr ParticleGroup kSparks = {600, 1999};  // as StepShard, the scale in thousandths
constexpr ParticleGroup kRays = {2000, 2399};

constexpr ParticleBurst kOrbRolls = {
    kOrbs, Fixed(400), Fixed(280),
    {Fixed(4800), Rand(0, 3600), Fixed(250), RandSigned(24, 24, 0), Rand(103, 4), Rand(105, 5), Fixed(0)},
};
constexpr ParticleBurst kRayRolls = {
    kRays, Fixed(400), Fixed(280),
    {Rand(50, 200), Rand(0, 3599), RandDown(8, 16), Fixed(500), RandDown(-8, 10), Fixed(0), Fixed(0)},
    1,
};

// An orb's radius grows by up to a tenth a frame and is never freed: past this it is far off
// the screen, and a wider one would only overflow.
constexpr int64_t kOrbRadiusHeld = 100000000;

}  // namespace

CSpell_00582::CSpell_00582(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00582::Animate(int f)
{
    if (!BeginFrame(f, 130, 70)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/002.png", "img1/Spell/133.png", "img1/Spell/232.png", "img1/Spell/208.png",
                         "img1/Spell/231.png", "img1/Spell/132.png", "img1/Spell/214.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00582.wav");
    }
    if (f <= 119) {
        AddSprite(14 * f, 400, 280, 2.4 + 0.06 * f, 0, 1);
        if (f <= 19) {
            AddSprite(255, 400, 280, 20 - f, 0, 2);
        } else {
            AddSprite(320 - 12 * (f - 20), 400, 280, 6 + 0.07 * (f - 20), 0, 2);
        }
        if (f <= 79) {
            for (int n = 0; n < 4; n++) {
                int32_t* p = SpawnParticle(kEmbers);
                if (!p) break;
                p[1] = 40000;
                p[2] = 28000;
                p[3] = GetRand(32000) + 4000;
                p[4] = GetRand(3600);
                p[5] = p[6] = GetRand(200) + 200;
                p[7] = 128;
            }
        }
        for (SkillParticle p : Live(kEmbers)) {
            const double angle = TenthDegrees(p[4]);
            SetBlend(kBlendAdd, p[7]);
            DrawStretched(OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[5] / 1000.0,
                          p[6] / 1000.0, angle, 0);
            ResetBlend();
            p[0]++;
            p[3] += 100;
            p[5] = p[5] * 108 / 100;
            p[7] -= 3;
            if (p[7] <= 0) p[0] = 0;
        }
        if (f >= 21 && f <= 48 && f % 3 == 0) SpawnParticles(kOrbRolls, 1, 0, 0);
        if (f == 51) {
            if (int32_t* p = SpawnParticle(kOrbs)) {
                p[1] = 40000;
                p[2] = 28000;
                p[3] = 4800;
                p[4] = 1800;
                p[5] = 250;
                p[6] = 24;
                p[7] = 107;
                p[8] = 104;
            }
        }
        if (f >= 20 && f <= 80) SpawnParticles(kRayRolls, 3, 0, 0);
        UpdateRays(*this, kRays, 6, 0);
        if (f >= 20) AlphaSprite(480 - 8 * f, 400, 240, 1.28, 0, 3);
        for (SkillParticle p : Live(kSparks)) {
            AlphaSprite(p[7] / 3, p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 5);
            AddSprite(p[7] * 2 / 3, p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, 5);
            StepShard(p);
        }
        for (SkillParticle p : Live(kOrbs)) {
            const double angle = TenthDegrees(p[4]);
            const int x = OrbitX(p[1], p[3], angle);
            const int y = OrbitY(p[2], p[3], angle);
            AlphaSprite(128, x / 100, y / 100, p[5] / 900.0, 0, 4);
            AddSprite(255, x / 100, y / 100, p[5] / 1000.0, 0, 4);
            p[0]++;
            p[4] += p[6];
            p[3] = GrowHeld(p[3], p[8], 100, kOrbRadiusHeld);
            p[5] = p[5] * p[7] / 100;
            if (int32_t* s = SpawnParticle(kSparks)) {
                s[1] = x;
                s[2] = y;
                s[3] = GetRand(800) + 400;
                s[4] = GetRand(3599);
                s[5] = 32 - GetRand(64);
                s[6] = 12 * (f - 20) + GetRand(200) + 50;
                s[7] = GetRand(120) + 200;
            }
        }
    }
    FlashScreen(f, 20, 39, 140 - 7 * (f - 20));
    FlashScreen(f, 120, 129, 200 - 20 * (f - 120));
    ShakeScreen(f, 20, 119, (f - 20) / 4);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
