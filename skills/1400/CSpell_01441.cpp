// Seven cuts across the whole row of foes, left to right, each throwing a streak up the screen.
#include <cmath>

#include "skills/1400/SubSpells1400.h"

namespace {

// Slashes: words 1, 2 the place (hundredths); taken in order, never freed.
constexpr ParticleGroup kSlashes = {0, 9};
// Streaks: words 1, 2 the head and 3, 4 the tail (hundredths), 5 speed, 6 scale, 7 growth;
// freed at age 20.
constexpr ParticleGroup kStreaks = {10, 109};
constexpr int kStreakHeading = 75;  // degrees, also the drawn angle

// Takes one free streak slot, or does nothing when the group is full; the head starts 800 pixels
// and the tail 1200 pixels back along the heading from (x, y), stored in hundredths.
void LaunchStreak(CSpell& s, int x, int y)
{
    int32_t* w = s.SpawnParticle(kStreaks);
    if (!w) return;
    const double c = std::cos(Degrees(kStreakHeading));
    const double d = std::sin(Degrees(kStreakHeading));
    w[1] = (x - static_cast<int>(c * 800)) * 100;
    w[2] = (y - static_cast<int>(d * 800)) * 100;
    w[3] = (x - static_cast<int>(c * 1200)) * 100;
    w[4] = (y - static_cast<int>(d * 1200)) * 100;
    w[5] = 8000;
    w[6] = 100;
    w[7] = 8;
}

}  // namespace

CSpell_01441::CSpell_01441(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01441::Animate(int n)
{
    static constexpr FlashRamp kFlash[] = {{10, 29, 180, -6}};
    if (!BeginFrame(n, 60, 20)) return kAnimateDone;
    // The cuts sit 32 pixels above the target's screen height.
    const int y = GetTargetScreenY() - 32;
    DarkenScreen(n, kSubSpellVeil);
    if (n == 1) {
        LoadSpellImages({"img3/Spell/394.png", "img3/Spell/395.png", "img3/Spell/396.png", "img3/Spell/397.png",
                         "img3/Spell/398.png", "img3/Spell/399.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/01441.wav");
    }
    // A band at x 400 over frames 10 to 39, its height 24 - 0.6n falling from 18 to 0.6.
    if (n >= 10 && n <= 39) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(400, y, 2.0, 24 - 0.6 * n, 0, 5);
    }
    // The cuts stand 150 pixels apart from the left edge whatever the target; only their
    // height follows it.
    if (n <= 20 && n % 3 == 0) {
        // Spawns at frames 0, 3, ... 18, seven in all, the first before the pictures load on frame
        // 1.
        if (int32_t* w = SpawnParticle(kSlashes)) {
            // k is the slot's place in the group: word offset over width, less the first slot; in
            // order that gives k 0 to 6 and x 0 to 900 pixels.
            const int k = static_cast<int>(w - scratch) / kSlashes.width - kSlashes.first;
            w[1] = 150 * k * 100;
            w[2] = y * 100;
        }
    }
    for (SkillParticle p : Live(kSlashes)) {
        const int a = p[0];
        const int x = p[1] / 100;
        const int sy = p[2] / 100;
        if (a >= 20) {
            SetBlend(kBlendAdd, 875 - 25 * a);
            DrawStretched(x, sy, 0.08 * (a - 15) + 0.25, 1.2 - 0.08 * (a - 15), 2.0943948, 4, false);
        }
        if (a >= 18) {
            SetBlend(kBlendAdd, 940 - 30 * a);
            DrawStretched(x, sy, 0.025 * (a - 18) + 0.12, 0.9 - 0.4 * (a - 18), 0.1745329, 4, false);
        }
        if (a == 10) LaunchStreak(*this, x, sy);
        // The three layers start at ages 13, 18 and 20, each first drawn at an amount near 400:
        // 855 - 455 = 400, 940 - 540 = 400, 875 - 500 = 375.
        if (a >= 13) {
            SetBlend(kBlendAdd, 855 - 35 * a);
            DrawSteady(x, sy, 0.2 * (a - 13) + 0.2, -1.0471974, 3);
        }
        p[0]++;
    }
    const double heading = Degrees(kStreakHeading);
    for (SkillParticle p : Live(kStreaks)) {
        const int a = p[0];
        SetBlend(kBlendAlpha, 600 - 30 * a);
        DrawSteady(p[1] / 100, p[2] / 100, p[6] / 60.0, heading, 0);
        SetBlend(kBlendAdd, 600 - 30 * a);
        DrawSteady(p[1] / 100, p[2] / 100, p[6] / 60.0, heading, 0);
        SetBlend(kBlendAdd, 600 - 30 * a);
        DrawSteady(p[3] / 100, p[4] / 100, p[6] / 120.0, heading, 1);
        p[0]++;
        StepAlong(p[1], p[2], heading, p[5]);
        // The tail moves 1.65 times the head's speed along the same heading, so it closes on the
        // head.
        p[3] += static_cast<int32_t>(std::cos(heading) * p[5] * 1.65);
        p[4] += static_cast<int32_t>(std::sin(heading) * p[5] * 1.65);
        p[6] += p[7];
        // Age 0 frees the slot, so a streak lives 20 frames; its amount 600 - 30a falls to 30 at
        // age 19.
        if (p[0] >= 20) p[0] = 0;
    }
    ResetBlend();
    FlashScreen(n, kFlash);
    ShakeScreen(n, 10, 39, 12);
    PlaySoundAt(n, 1);
    return ImpactReached(n);
}
