// Eight slashes at one foe from eight directions, one every four frames, each leaving a ring,
// a mark, chips and sparks around the target; then a closing burst where the marks stood.
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kBlades = {0, 19};     // 3 y-scale (thousandths), 4 its change, 5 heading, 6 speed
constexpr ParticleGroup kRings = {20, 39};     // 3 scale, 4 angle, 5 turn, 6 amount
constexpr ParticleGroup kMarks = {40, 49};     // 3 scale, 4 amount, 5 angle (degrees)
constexpr ParticleGroup kChips = {50, 499};
constexpr ParticleGroup kSparks = {500, 999};
constexpr ParticleGroup kClosingCuts = {1000, 1199};
constexpr ParticleGroup kClosingSparks = {1200, 1499};

constexpr ParticleBurst kChipRolls = {
    kChips, Fixed(0), Fixed(0),
    {Rand(60, 500), Rand(2, 10), Rand(300, 1200), RandDown(-20, 30), Rand(-45, 120), Rand(320, 160), Fixed(0)},
};
constexpr ParticleBurst kClosingCutRolls = {
    kClosingCuts, Fixed(0), Fixed(0),
    {Rand(60, 600), Rand(2, 10), Rand(300, 1600), RandDown(-20, 30), Rand(0, 180), Rand(560, 320), Fixed(0)},
};
constexpr ParticleBurst kClosingSparkRolls = {
    kClosingSparks, RandDown(30, 60), RandDown(30, 60),
    {Rand(0, 359), Rand(2000, 1200), Rand(5, 50), Rand(0, 359), Rand(300, 300), Fixed(0), Fixed(0)},
};

// This scratch slot is passed to TakeFreshDirection along with the eight flag slots 99990 to
// 99997, so the two ranges never overlap.
constexpr int kSlashCount = 99999;
constexpr int kDirectionTaken = 99990;  // + direction 0..7

// One slash from direction a (45 a degrees): the point 200 pixels from the spot 40 pixels above
// the target, and what gathers there.
void SpawnSlash(CSpell& s, int a, int tx, int ty)
{
    const double dir = Degrees(45 * a);
    // With a = 0 the point lies 200 pixels to the right of the spot 40 pixels above the target.
    // Each step of a turns it a further 45 degrees round.
    const double cx = tx * 100 + std::cos(dir) * 20000;
    const double cy = ty * 100 - 4000 + std::sin(dir) * 20000;
    if (int32_t* p = s.SpawnParticle(kBlades)) {
        p[5] = GetRand(359);
        // The blade starts 1000 pixels back along its random heading p[5]. Moving 200 pixels a
        // frame (p[6]) along that same heading in Animate, it crosses the point on its fifth step.
        p[1] = static_cast<int32_t>(cx - std::cos(Degrees(p[5])) * 100000);
        p[2] = static_cast<int32_t>(cy - std::sin(Degrees(p[5])) * 100000);
        // The y-scale starts at 2.4 and Animate adds p[4] each frame, so it loses 0.03 a frame.
        p[3] = 2400;
        p[4] = -30;
        p[6] = 20000;
    }
    if (int32_t* p = s.SpawnParticle(kRings)) {
        p[1] = static_cast<int32_t>(cx);
        p[2] = static_cast<int32_t>(cy);
        p[3] = 66;
        p[4] = 0;
        p[5] = 5;
        // The ring turns 5 degrees a frame. Its amount of 140 loses 4 a frame and reaches zero
        // after 35 frames.
        p[6] = 140;
    }
    if (int32_t* p = s.SpawnParticle(kMarks)) {
        p[1] = static_cast<int32_t>(cx);
        p[2] = static_cast<int32_t>(cy);
        p[3] = 50;
        p[4] = 255;
        // The mark keeps the slash direction, which becomes its angle once it is drawn stretched
        // after frame 59.
        p[5] = 45 * a;
    }
    s.SpawnParticles(kChipRolls, 30, static_cast<int32_t>(cx), static_cast<int32_t>(cy));
    // The sparks gather round a centre 40 pixels lower than the point.
    const double sparkY = ty * 100 + std::sin(dir) * 20000;
    for (int n = 0; n < 32; n++) {
        int32_t* p = s.SpawnParticle(kSparks);
        // The loop stops early once the spark group is full, because SpawnParticle then returns
        // null.
        if (!p) break;
        // Each spark lands within 30 pixels of its centre on each axis.
        p[1] = static_cast<int32_t>(cx + 3000 - GetRand(6000));
        p[2] = static_cast<int32_t>(sparkY + 3000 - GetRand(6000));
        p[3] = GetRand(359);
        p[4] = 500 + GetRand(2500);
        p[5] = 5 + GetRand(50);
        p[6] = GetRand(359);
        p[7] = 300 + GetRand(200);
    }
}

// Every slash comes from a new side.
void SpawnNextSlash(CSpell& s, int tx, int ty)
{
    const int a = TakeFreshDirection(s, kSlashCount, kDirectionTaken, 8);
    // When TakeFreshDirection returns a negative value, that call spawns nothing.
    if (a >= 0) SpawnSlash(s, a, tx, ty);
}

}  // namespace

CSpell_00526::CSpell_00526(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00526::Animate(int f)
{
    if (!BeginFrame(f, 120, 70)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/059.png", "img1/Spell/055.png", "img1/Spell/062.png", "img1/Spell/063.png",
                         "img1/Spell/061.png", "img1/Spell/060.png", "img1/Spell/012.png", "img1/Spell/064.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00526.wav");
    }
    if (f <= 59) {
        SetBlend(kBlendAdd, 4 * f);
        // Two layers rotate round a centre 100 pixels above the top edge. They fade in by 4 a
        // frame and grow at different rates.
        DrawRotated(tx, -100, 0.06 * f, 0, 5);
        DrawRotated(tx, -100, 0.025 * f, 0, 5);
        ResetBlend();
        AddSprite(255 - 2 * f, tx, ty - 40, 4.5, 0, 2);
    } else {
        AddSprite(255 - 5 * (f - 60), tx, ty - 40, 5.6 + 0.08 * (f - 60), 0, 2);
        AddSprite(300 - 8 * (f - 60), tx, ty - 40, 1.8, 0, 7);
        SetBlend(kBlendAdd, 320 - 6 * (f - 60));
        for (int n = 0; n < 4; n++) DrawRotated(tx, ty - 40, 0.6 + 0.005 * (f - 60), 0, 5);
        ResetBlend();
    }
    // This runs on frames 4, 8, ..., 56, which is fourteen calls against eight directions.
    if (f <= 59 && f % 4 == 0) SpawnNextSlash(*this, tx, ty);
    for (SkillParticle p : Live(kBlades)) {
        SetBlend(kBlendAdd, 255);
        // Blade positions are kept in hundredths, so they are divided by 100 for drawing.
        for (int n = 0; n < 2; n++) DrawStretched(p[1] / 100, p[2] / 100, 2.0, p[3] / 1000.0, Degrees(p[5]), 0);
        ResetBlend();
        p[0]++;
        const double heading = Degrees(p[5]);
        p[1] = OrbitX(p[1], p[6], heading);
        p[2] = OrbitY(p[2], p[6], heading);
        p[3] += p[4];
    }
    for (SkillParticle p : Live(kRings)) {
        AddSprite(p[6], p[1] / 100, p[2] / 100, p[3] / 100.0, Degrees(p[4]), 3);
        p[0]++;
        p[4] += p[5];
        p[6] -= 4;
    }
    for (SkillParticle p : Live(kMarks)) {
        SetBlend(kBlendAdd, p[4]);
        if (f <= 59) {
            DrawRotated(p[1] / 100, p[2] / 100, p[3] / 100.0, 0, 6);
        } else {
            // After the impact each mark stretches along its slash direction. Its y-scale falls
            // from 1.0 at frame 60 to 0.01 at frame 90, the frame from which its record is ended.
            DrawStretched(p[1] / 100, p[2] / 100, 1.0, 1 - 0.033 * (f - 60), Degrees(p[5]), 0);
        }
        ResetBlend();
        p[0]++;
        // Zeroing p[0] ends the record, the same step 531's spirit loop takes when a spirit's
        // amount runs out.
        if (f >= 90) p[0] = 0;
    }
    UpdateSparks(*this, kSparks, {.slot = 4, .fade = 15});
    UpdateCuts(*this, kChips, {.slot = 1});
    // The closing cuts spawn 40 pixels above the target and the closing sparks on the target
    // itself, both in hundredths.
    if (f == 60) SpawnParticles(kClosingCutRolls, 60, tx * 100, ty * 100 - 4000);
    UpdateCuts(*this, kClosingCuts, {.slot = 1, .fade = 20});
    if (f == 60) SpawnParticles(kClosingSparkRolls, 100, tx * 100, ty * 100);
    UpdateSparks(*this, kClosingSparks, {.slot = 4, .fade = 10});
    // The flash falls from 200 at frame 60 to 10 at frame 79.
    FlashScreen(f, 60, 79, 200 - 10 * (f - 60));
    // The shake holds at 20 through frame 29 and eases from 20 to 1 over frames 30 to 49. From
    // frame 60 it falls again, from 30 to 1 by frame 89.
    if (f <= 29) {
        SetShake(20);
    } else if (f <= 49) {
        SetShake(50 - f);
    } else {
        ShakeScreen(f, 60, 89, 90 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
