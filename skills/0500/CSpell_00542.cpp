// Cold over the whole foe side: crystals gather and burst from the middle of the field; at the
// impact the whole screen freezes over with turning flakes. The foes' agility may fall.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// Crystals spawned until frame 39 start dark and brighten while they slow and turn, and from frame
// 55 they are neither updated nor drawn. A second stream bursts until frame 49 through the shared
// crystal update. At frame 55 a single spread of 300 freeze crystals covers the screen and fades
// out, while a flash and a shake start there and ease off.
constexpr ParticleGroup kCrystals = {0, 499, 20};
constexpr ParticleGroup kGathering = {500, 1999, 20};
constexpr ParticleGroup kFreeze = {2000, 2499, 20};  // as the crystals, anywhere on the screen

// Positions roll in hundredths up to 80000 by 60000, which is 800 by 600 pixels once divided by
// 100 for drawing.
constexpr ParticleBurst kFreezeRolls = {
    kFreeze, Rand(0, 80000), Rand(0, 60000),
    {Rand(240, 2400), Rand(0, 359), Rand(10, 50), Rand(0, 359), RandSigned(1, 2, 0), Rand(200, 200), Rand(3, 5)},
    1,
};

void SlowAgility(CSpell& s)
{
    s.effects[14].amount += -32;
    // The chance grows 5 a level: at level 3 it adds 85.
    s.effects[14].chance += 75 + 5 * (s.level - 1);
}

void FoeSlowAgility(CSpell& s)
{
    // Used for an enemy caster; the entry's current aux value is passed back in unchanged.
    s.SetEffect(14, -40, s.effects[14].aux, 112);
}

}  // namespace

CSpell_00542::CSpell_00542(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = SlowAgility, .foeEntries = FoeSlowAgility, .foeLevelRule = true});
}

int CSpell_00542::Animate(int f)
{
    if (!BeginFrame(f, 120, 66)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImage(0, "img1/Spell/100.png");
        LoadSpellImage(1, "img1/Spell/057.png");
        static constexpr const char* kCrystalPictures[6] = {
            "img1/Spell/123.png", "img1/Spell/124.png", "img1/Spell/125.png",
            "img1/Spell/126.png", "img1/Spell/127.png", "img1/Spell/128.png",
        };
        for (int k = 3; k <= 8; k++) LoadSpellImage(k, kCrystalPictures[k - 3]);
        LoadSpellSound(0, "bgm1/SE/Spell/00542.wav");
    }
    if (f <= 39) SpawnCrystals(*this, kGathering, f, f + 7, 0);
    // The gathering crystals brighten as they slow and stop where they are at the impact.
    if (f < 55) {
        for (SkillParticle p : Live(kGathering)) {
            const int x = p[1] / 100;
            const int y = p[2] / 100;
            AddSprite(p[8], x, y, p[5] / 100.0, Degrees(p[6]), p[9]);
            AddSprite(6, x, y, p[6] * kDegree, Degrees(p[6]), p[9]);
            p[0]++;
            StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
            // Speed falls by a sixth each frame, for example 1200, then 1000, then 833.
            p[3] = p[3] * 100 / 120;
            p[4] += 4;
            p[6] += p[7];
            EaseSpinOnEvenAge(p);
            p[8] += 20;
        }
    }
    if (f <= 49) SpawnCrystals(*this, kCrystals, f, f / 4 + 5, 255);
    UpdateCrystals(*this, kCrystals);
    if (f == 55) SpawnParticles(kFreezeRolls, 300, 0, 0);
    for (SkillParticle p : Live(kFreeze)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        AddSprite(p[8] / 2, x, y, p[5] / 100.0, Degrees(p[6]), 1);
        AddSprite(p[8], x, y, p[5] / 100.0, Degrees(p[6]), 0);
        AddSprite(24, x, y, p[6] * kDegree, Degrees(p[6]), p[9]);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        p[6] += p[7];
        // Fading 6 a frame, a crystal that starts with amount 200 drops below zero after 34 frames
        // and is ended by setting its age to 0.
        p[8] -= 6;
        if (p[8] < 0) p[0] = 0;
    }
    FlashScreen(f, 55, 79, 240 - 10 * (f - 55));
    // The shake starts at 25 and drops one step every two frames, reaching 5 at frame 94.
    ShakeScreen(f, 55, 94, 25 - (f - 55) / 2);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
