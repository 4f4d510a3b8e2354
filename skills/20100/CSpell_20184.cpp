// A core of light swells at the middle of the screen, flares open, a ring spreads and bursts
// scatter: every party member, the reserve too, keeps half its HP.
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20184::CSpell_20184(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20184::Animate(int f)
{
    static constexpr ParticleGroup kBurst = {300, 499};  // the spore words
    // Hundredths from (400, 280); 3 ray, 4 radius, 5 its growth, 6 scale (600ths), 7 angle
    static constexpr ParticleGroup kRing = {0, 199};
    static constexpr ParticleBurst kRingPiece = {
        kRing, Fixed(0), Fixed(0),
        {Rand(0, 360), Fixed(0), Rand(1200, 3200), Rand(400, 400), Rand(0, 359), Fixed(0), Fixed(0)}};
    static constexpr PetalLook kFlares = {{1000, 1199}, 0, 0, 0, INT32_MAX, 3};
    // Whole pixels; 3 width (hundredths), 4 angle, 5 turn (tenths), 6 alpha, 7 its fall
    static constexpr ParticleGroup kStreaks = {500, 599};
    static constexpr ParticleBurst kStreak = {
        kStreaks, Fixed(0), Fixed(0), {Rand(50, 320), Rand(0, 3599), Rand(-8, 16), Fixed(500), Rand(12, 6), Fixed(0), Fixed(0)},
        1};
    if (!BeginFrame(f, 120, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img2/Spell/368.png");
        LoadSpellImage(1, "img3/Spell/412.png");
        LoadSpellImage(2, "img1/Spell/012.png");
        LoadSpellImage(4, "img1/Spell/106.png");
        LoadSpellImage(6, "img1/Spell/261.png");
        LoadSpellImage(8, "img3/Spell/413.png");
        LoadSpellSound(0, "bgm2/SE/Spell/00726.wav");
    }
    if (f <= 49) {
        AddSprite(10 * f, 400, 280, 0.4 + 0.04 * f, 0, 2);
    } else {
        AddSprite(500 - 10 * (f - 50), 400, 280, 2.4, 0, 8);
        AddSprite(400 - 16 * (f - 50), 400, 280, 4 + 0.1 * (f - 50), 0, 4);
    }
    // The burst is born over a square that widens every frame.
    if (InFrames(f, 50, 64)) {
        const int d = f - 50;
        const SporeRolls rolls = {Rand(400, 800), Rand(0, 3599), Rand(-32, 64), Rand(100 + 20 * d, 200 + 20 * d),
                                  Rand(200, 120), Fixed(0)};
        SpawnSpores(*this, kBurst, 5, RandDown(400 + 32 * d, 64 * d), RandDown(280 + 32 * d, 64 * d), rolls);
    }
    StepSpores(*this, kBurst, 1);
    // The ring moves from its birth but shows only from frame 50.
    if (f <= 35) SpawnParticles(kRingPiece, 2, 0, 0);
    for (SkillParticle p : Live(kRing)) {
        if (f >= 50) {
            const double ray = Degrees(p[3]);
            const int x = static_cast<int>(40000 + std::cos(ray) * p[4]) / 100;
            const int y = static_cast<int>(28000 + std::sin(ray) * p[4]) / 100;
            AddSprite(255, x, y, p[6] / 600.0, Degrees(p[7]), 1);
        }
        p[0]++;
        p[4] += p[5];
        p[5] = p[5] * 100 / 108;
        p[6] = p[6] * 100 / 104;
    }
    // The flares stop where they are from frame 100.
    if (f <= 34 && f % 2 == 0) {
        SpawnPetals(*this, kFlares.pool, 2, 400, 280, Rand(800, 200), Rand(250, 150), RandDown(-8, 10), RandDown(-70, 1));
    }
    if (f <= 99) StepPetals(*this, f, kFlares);
    if (InFrames(f, 51, 69)) SpawnParticles(kStreak, 5, 400, 280);
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1], p[2], p[3] / 100.0, 2.0, Tenths(p[4]), 6);
        p[0]++;
        p[3] = p[3] * 100 / 104;
        p[4] += p[5];
        p[6] -= p[7];
        if (p[6] <= 0) p[0] = 0;
    }
    ResetBlend();
    FlashScreen(f, 20, 49, 3 * (f - 20));
    int shake = 0;
    if (f <= 9) {
        shake = f;
    } else if (f <= 39) {
        shake = 10;
    } else if (f <= 49) {
        shake = 50 - f;
    } else if (f <= 79) {
        shake = 80 - f;
    }
    SetShake(shake);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_20184::OnImpact()
{
    HalvePartyHp(*this);
}
