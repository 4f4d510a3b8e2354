// Two slashes cross the target, trailing sparks, and four stars flare where they meet: a
// physical blow on one foe.
#include <cmath>

#include "Kit.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

// A star is drawn from frame first on, with its amount and both stretches changing by a fixed step
// for each frame since then.
struct Star {
    int first;
    int amount, amountStep;          // 400 - 30 t
    double across, acrossStep;
    double down, downStep;
    int angle;
};

// The stars come in two pairs, one from frames 17 and 19 and one from 25 and 27; in each pair the
// second is about half as large and tilted 15 degrees from the first.
constexpr Star kStars[] = {
    {17, 400, -30, 0.25, 0.04, 0.75, -0.045, 75},
    {19, 400, -30, 0.12, 0.02, 0.36, -0.02, 60},
    {25, 400, -30, 0.25, 0.04, 0.75, -0.045, -25},
    {27, 400, -30, 0.12, 0.02, 0.36, -0.02, -40},
};

}  // namespace

CSpell_20174::CSpell_20174(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20174::Animate(int f)
{
    // Hundredths; 1, 2 head, 3, 4 tail, 5 heading, 6 scale (hundredths)
    static constexpr ParticleGroup kSlashes = {0, 9};
    // Hundredths; 3 heading, 4 scale (hundredths), 5 alpha
    static constexpr ParticleGroup kTrails = {100, 499};
    if (!BeginFrame(f, 50, 24)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img3/Spell/394.png", "img3/Spell/395.png", "img3/Spell/396.png", "img3/Spell/398.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/20174.wav");
    }
    // Each slash starts behind the target on its heading, the head 350 px back and the tail
    // 525, and both pass the target ten frames later.
    if (f == 10 || f == 15) {
        if (int32_t* w = SpawnParticle(kSlashes)) {
            // The first slash heads at 120 degrees and the second at 10.
            w[5] = f == 10 ? 120 : 10;
            const double c = std::cos(Degrees(w[5]));
            const double s = std::sin(Degrees(w[5]));
            w[1] = static_cast<int32_t>((tx - 350 * c) * 100);
            w[2] = static_cast<int32_t>((ty - 350 * s) * 100);
            w[3] = static_cast<int32_t>((tx - 525 * c) * 100);
            w[4] = static_cast<int32_t>((ty - 525 * s) * 100);
            w[6] = 70;
        }
    }
    for (SkillParticle p : Live(kSlashes)) {
        // Each frame every live slash leaves one trail record at its tail, heading within 30
        // degrees of the slash's own heading.
        if (int32_t* w = SpawnParticle(kTrails)) {
            w[1] = p[3];
            w[2] = p[4];
            w[3] = p[5] - 30 + GetRand(60);
            w[4] = 5;
            w[5] = 128 + GetRand(128);
        }
    }
    for (SkillParticle p : Live(kSlashes)) {
        const double heading = Degrees(p[5]);
        // The amount falls 30 a frame with age, from 600 at birth to 30 at age 19.
        const int amount = 600 - 30 * p[0];
        SetBlend(kBlendAlpha, amount);
        DrawSteady(p[1] / 100, p[2] / 100, p[6] / 100.0, heading, 0);
        SetBlend(kBlendAdd, amount);
        DrawSteady(p[1] / 100, p[2] / 100, p[6] / 100.0, heading, 0);
        // The tail is drawn at half the head's scale.
        DrawSteady(p[3] / 100, p[4] / 100, p[6] / 200.0, heading, 1);
        p[0]++;
        StepAlong(p[1], p[2], heading, 3500);
        StepAlong(p[3], p[4], heading, 5250);
        // Scale grows 8 a frame, from 70 to 230 at age 20.
        p[6] += 8;
        if (p[0] >= 20) p[0] = 0;
    }
    for (SkillParticle p : Live(kTrails)) {
        SetBlend(kBlendAdd, p[5]);
        DrawSteady(p[1] / 100, p[2] / 100, p[4] / 100.0, 0, 2);
        DrawSteady(p[1] / 100, p[2] / 100, p[4] / 100.0, 0, 2);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), 400);
        p[4] += 1;
        // A trail fades 12 a frame, so one born at 255 is gone after about 22 frames.
        p[5] -= 12;
    }
    for (const Star& star : kStars) {
        if (f < star.first) continue;
        const int t = f - star.first;
        // The star's amount is 400 at its first frame and 100 ten frames later.
        SetBlend(kBlendAdd, star.amount + star.amountStep * t);
        DrawStretched(tx, ty, star.across + star.acrossStep * t, star.down + star.downStep * t, Degrees(star.angle), 3,
                      false);
    }
    ResetBlend();
    // Two flashes, each falling from 100 to 10 over ten frames, on frames 15 to 24 and 25 to 34.
    FlashScreen(f, 15, 24, 100 - 10 * (f - 15));
    FlashScreen(f, 25, 34, 100 - 10 * (f - 25));
    ShakeScreen(f, 15, 29, 7);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
