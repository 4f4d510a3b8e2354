// A wind-borne thrust that quickens the striker from level 2.
#include <cmath>

#include "party/CUnit.h"
#include "skills/1300/SubSpells1300.h"

namespace {

// Motes closing on the point above the target: words 1, 2 the centre (hundredths), 3 radius,
// 4 angle (degrees), 5 scale (thousandths), 6 decay, 7 blend amount, 8 life.
constexpr ParticleGroup kMotes = {0, 99};
constexpr ParticleBurst kMoteBurst = {
    kMotes, Fixed(0), Fixed(-40),
    {Rand(20000, 20000), Rand(0, 359), Rand(100, 400), Rand(3, 12), Fixed(280), Rand(10, 25), Fixed(0)},
};
constexpr ParticleGroup kStreaks = {100, 199};
constexpr StreakRolls kStreakRolls = {
    Rand(60, 800), Rand(2, 10), Rand(400, 700), RandDown(-30, 20), Rand(-45, 120), Rand(400, 200),
};

}  // namespace

CSpell_01310::CSpell_01310(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
}

int CSpell_01310::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{30, 44, 2520, -80}};
    if (!BeginFrame(n, 70, 30)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    const int py = ty - 40;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img1/Spell/053.png", "img1/Spell/009.png", "img1/Spell/005.png", "img1/Spell/073.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/01310.wav");
    }
    if (n < 30) {
        AddSprite(8 * n, tx, py, 0.03 * n + 0.5, 0, 1);
        AddSprite(200, tx, py, 24 - 0.8 * n, 0, 2);
    } else {
        AddSprite(560 - 8 * n, tx, py, 0.01 * (n - 30) + 2, 0, 1);
        AddSprite(880 - 16 * n, tx, py, 0.04 * (n - 30) + 2.4, 0, 2);
    }
    // Two motes are spawned each frame while n is below 25. Their centre is kept in hundredths of
    // a pixel, to match words 1 and 2.
    if (n < 25) SpawnParticles(kMoteBurst, 2, tx * 100, ty * 100);
    for (SkillParticle p : Live(kMotes)) {
        SetBlend(kBlendAdd, p[7]);
        // Each mote is drawn on its orbit around the stored centre, using the radius in word 3 and
        // the angle in word 4. The result is scaled back from hundredths to pixels.
        DrawRotated(OrbitX(p[1], p[3], Degrees(p[4])) / 100, OrbitY(p[2], p[3], Degrees(p[4])) / 100,
                    p[5] / 1000.0, 0, 0);
        p[0]++;
        // Radius and scale both shrink by 100 / (decay + 100) each frame. With a decay of 10, a
        // radius of 20000 becomes 18181 and then 16528, so the motes spiral inward. The division
        // is in integers.
        p[3] = p[3] * 100 / (p[6] + 100);
        p[5] = p[5] * 100 / (p[6] + 100);
        p[7] -= 10;
        // Word 0 counts the mote's age. Setting it back to 0 frees the slot once the age reaches
        // the life in word 8.
        if (p[0] >= p[8]) p[0] = 0;
    }
    // Thirty streaks are thrown once, at frame 30, from the point 40 pixels above the target.
    if (n == 30) SpawnStreaks(*this, kStreaks, kStreakRolls, 30, tx, py);
    UpdateStreaks(*this, kStreaks, 3);
    if (n >= 30 && n <= 34) SpawnImpactBurst(*this, 10);
    UpdateImpactBurst(*this, 0);
    ResetBlend();
    FlashScreen(n, kFlash);
    ShakeScreen(n, 30, 49, (50 - n) / 2);
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}

void CSpell_01310::OnImpact()
{
    // Hit or miss, the striker quickens.
    CUnit* actor = Actor();
    if (level < 2 || !actor) return;
    int32_t& agility = actor->status[14].value;
    // Level 2 adds 9 and level 5 adds 12. Anything above 100 is held at 100.
    agility += level + 7;
    if (agility > 100) agility = 100;
}
