// A physical blow on one foe: three spears close on the point above it one after another, the
// last from straight above, and it bursts in sparks.
#include <cmath>
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

// 3 heading (degrees), 4 speed, 5 scale (hundredths), 6 angle (degrees), 7 amount
constexpr ParticleBurst kSparks = {
    {1000, 1099}, RandDown(30, 60), RandDown(-10, 60),
    {Rand(0, 359), Rand(1200, 4800), Rand(5, 50), Rand(0, 359), Rand(300, 200), Fixed(0), Fixed(0)},
};

// Each spear keeps its distance from its resting point in one word; a negative distance holds
// it back along its own angle.
struct Spear {
    int angle;     // degrees
    int distance;  // word: the distance, hundredths
    // This value is written into the spear's word when the images load.
    int start;
    // Added to the distance on each frame from firstMove to lastMove.
    int step;
    int firstMove, lastMove;
};
// Ten steps of 8000 take -80000 to 0, and C's ten steps of 10000 take -100000 to 0; at 90 degrees
// C starts 1000 px straight above its resting point.
constexpr Spear kSpearA = {45, 99990, -80000, 8000, 0, 10};
constexpr Spear kSpearB = {135, 99991, -80000, 8000, 10, 19};
constexpr Spear kSpearC = {90, 99992, -100000, 10000, 30, 39};

int SpearX(const CSpell& s, const Spear& spear, int tx)
{
    // The product is cast to int before the division by 100, so the result is cut to whole pixels.
    return static_cast<int>(100 * tx + std::cos(Degrees(spear.angle)) * s.scratch[spear.distance]) / 100;
}

int SpearY(const CSpell& s, const Spear& spear, int ty)
{
    // The lift of 4000 hundredths puts every resting point 40 px above the target, where the
    // sprites drawn at ty - 40 sit.
    return static_cast<int>(100 * ty - 4000 + std::sin(Degrees(spear.angle)) * s.scratch[spear.distance]) / 100;
}

void MoveSpear(CSpell& s, const Spear& spear, int f)
{
    if (InFrames(f, spear.firstMove, spear.lastMove)) s.scratch[spear.distance] += spear.step;
}

}  // namespace

CSpell_00675::CSpell_00675(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00675::Animate(int f)
{
    if (!BeginFrame(f, 88, 44)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img2/Spell/345.png", "img1/Spell/177.png", "img2/Spell/346.png", "img1/Spell/088.png",
                         "img1/Spell/289.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00675.wav");
        // Each spear's word is set to its start here, on the same frame the images load.
        for (const Spear* spear : {&kSpearA, &kSpearB, &kSpearC}) scratch[spear->distance] = spear->start;
    }
    // 80 sparks burst at the target on frame 40, once spear C's moves are done.
    if (f == 40) SpawnParticles(kSparks, 80, tx * 100, ty * 100);
    UpdateSparks(*this, kSparks.group, {.slot = 4, .fade = 15, .slowDen = 120});
    ResetBlend();
    // The centre sprite turns 6 degrees a frame; from frame 78 it and the spears, through u, fade
    // 25 a frame from 255.
    AddSprite(f < 78 ? 4 * f : 255 - 25 * (f - 78), tx, ty - 40, 1.0, Degrees(6 * f), 2);
    // A ring from frame 40 starts at an amount of 400 and reaches 0 by frame 60, while its scale
    // grows 0.05 a frame from 6.
    if (InFrames(f, 40, 87)) AddSprite(1200 - 20 * f, tx, ty - 40, 6.0 + 0.05 * (f - 40), 0, 3);
    const int u = f < 78 ? 255 : 255 - 25 * (f - 78);

    const int ax = SpearX(*this, kSpearA, tx);
    const int ay = SpearY(*this, kSpearA, ty);
    AddSprite(u, ax, ay, 0.5, Degrees(45), 0);
    // For frames 10 to 29 a streak along A's angle thins from 1.0 by 0.05 a frame.
    if (InFrames(f, 10, 29)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(ax, ay, 2.0, 1 - 0.05 * (f - 10), Degrees(45), 1);
        ResetBlend();
    }
    // The move comes after the draw, so each frame shows the spear where the previous frame left
    // it.
    MoveSpear(*this, kSpearA, f);

    const int bx = SpearX(*this, kSpearB, tx);
    const int by = SpearY(*this, kSpearB, ty);
    AddSprite(u, bx, by, 0.5, Degrees(135), 0);
    if (InFrames(f, 20, 39)) {
        SetBlend(kBlendAdd, 255);
        DrawStretched(bx, by, 2.0, 1 - 0.05 * (f - 20), Degrees(135), 1);
        ResetBlend();
    }
    MoveSpear(*this, kSpearB, f);

    const int cx = SpearX(*this, kSpearC, tx);
    const int cy = SpearY(*this, kSpearC, ty);
    AddSprite(u, cx, cy, 0.75, Degrees(90), 0);
    if (InFrames(f, 40, 79)) {
        SetBlend(kBlendAdd, 255);
        // On C's arrival its streak is drawn twice, and two more streaks follow the 135 and 45
        // degree lines of B and A.
        for (int n = 0; n < 2; n++) DrawStretched(cx, cy, 2.0, 2 - 0.05 * (f - 40), Degrees(90), 1);
        DrawStretched(cx, cy, 2.0, 1 - 0.025 * (f - 40), Degrees(135), 1);
        DrawStretched(cx, cy, 2.0, 1 - 0.025 * (f - 40), Degrees(45), 1);
        ResetBlend();
    }
    MoveSpear(*this, kSpearC, f);

    // The three flashes start at 80, 80 and 110 on frames 10, 20 and 40, the frames on which A, B
    // and C have finished moving.
    FlashScreen(f, 10, 19, 180 - 10 * f);
    FlashScreen(f, 20, 29, 280 - 10 * f);
    FlashScreen(f, 40, 54, 390 - 7 * f);
    // The shake runs from 40 down to 2 over frames 10 to 29, then from 30 down to 1 over frames 40
    // to 59.
    if (f <= 29) {
        ShakeScreen(f, 10, 29, 2 * (30 - f));
    } else {
        ShakeScreen(f, 40, 59, 3 * (60 - f) / 2);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
