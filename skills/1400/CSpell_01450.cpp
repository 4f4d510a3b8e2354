// Four frost orbs spiral in on the middle of the field, where rings and bursts break over every
// foe.
#include "Kit.h"
#include "skills/1400/SubSpells1400.h"

namespace {

// Orbs: words 1, 2 the centre they circle (pixels), 3 radius (hundredths), 4 orbit angle,
// 5 orbit step, 6 scale (hundredths), 7 angle, 8 spin (degrees). Never freed.
constexpr ParticleGroup kOrbs = {0, 49};
// Rings: words 3 scale (hundredths), 4 growth, 5 angle, 6 amount.
constexpr ParticleGroup kRings = {50, 149};
// Bursts: words 3 scale, 4 growth, 5 angle, 6 spin, 7 amount, 8 image slot.
constexpr ParticleGroup kBursts = {150, 1149};
constexpr ParticleBurst kBurst = {
    kBursts, Fixed(0), Fixed(0),
    {Fixed(1), Rand(30, 20), Rand(0, 359), RandDown(4, 8), Rand(0, 32), Rand(4, 1), Fixed(0)}, 1,
};
constexpr int kOrbCentres[4][2] = {{500, 300}, {400, 400}, {300, 300}, {400, 200}};

}  // namespace

CSpell_01450::CSpell_01450(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01450::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{40, 54, 825, -15}, {90, 99, -1350, 15}, {100, 119, 1440, -12}};
    if (!BeginFrame(n, 120, 50)) return kAnimateDone;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img3/Spell/400.png", "img3/Spell/401.png", "img3/Spell/402.png", "img3/Spell/403.png",
                         "img3/Spell/404.png", "img3/Spell/405.png", "img3/Spell/406.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/01450.wav");
    }
    if (n < 100) {
        if (n >= 40) {
            SetBlend(kBlendAdd, 200);
            DrawRotated(400, 300, 0.7, 0, 1);
            DrawRotated(400, 300, 0.1 * (n - 40) + 2.5, 0, 6);
            DrawRotated(400, 300, 0.6 * (n - 40), 0, 6);
        }
        // The orbs are launched on the frame before the pictures arrive, so that frame draws
        // them with no picture.
        if (n == 0) {
            for (const auto& centre : kOrbCentres) {
                int32_t* w = SpawnParticle(kOrbs);
                if (!w) break;
                w[1] = centre[0];
                w[2] = centre[1];
                w[3] = 32000;
                w[4] = GetRand(359);
                w[5] = GetRand(5) + 5;
                w[6] = 100;
                w[7] = GetRand(359);
                w[8] = GetRand(5) + 3;
            }
        }
        // The scale runs on below 0 and is drawn that way, as a further half turn.
        for (SkillParticle p : Live(kOrbs)) {
            const int x = OrbitX(p[1] * 100, p[3], Degrees(p[4])) / 100;
            const int y = OrbitY(p[2] * 100, p[3], Degrees(p[4])) / 100;
            SetBlend(kBlendAdd, 200);
            DrawRotated(x, y, p[6] / 100.0, Degrees(p[7]), 0);
            DrawRotated(x, y, p[6] / 100.0, Degrees(p[7]) / 2, 0);
            DrawRotated(x, y, p[6] / 12.0, 0, 2);
            p[0]++;
            p[3] = p[3] * 100 / 110;
            p[4] += p[5];
            p[6] -= 2;
            p[7] += p[8];
        }
        const bool spawning = n >= 40 && n <= 78 && n % 2 == 0;
        if (spawning) {
            if (int32_t* w = SpawnParticle(kRings)) {
                w[3] = 1;
                w[4] = GetRand(15) + 30;
                w[5] = GetRand(359);
                w[6] = GetRand(40) + 2 * n;
            }
        }
        for (SkillParticle p : Live(kRings)) {
            SetBlend(kBlendAdd, p[6]);
            DrawRotated(400, 320, p[3] / 100.0, Degrees(p[5]), 3);
            p[0]++;
            p[3] += p[4];
            p[6] -= 8;
        }
        if (spawning) SpawnParticles(kBurst, 1, 400, 320);
        for (SkillParticle p : Live(kBursts)) {
            SetBlend(kBlendAdd, p[7]);
            DrawSteady(400, 320, p[3] / 100.0, Degrees(p[5]), p[8]);
            p[0]++;
            p[3] += p[4];
            p[5] += p[6];
            p[7] += 3;
        }
        ResetBlend();
    }
    FlashScreen(n, kFlash);
    ShakeScreen(n, 40, 99, (n - 40) / 8 + 8);
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}
