// Spirit over the whole foe side: a seal spins and shifts from red to blue, nine coloured orbs
// fly out of it, and stars fall on the field, bursting into sparks.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

// Pictures by colour c (0 red, 1 green, 2 blue): body, trail and burst.
constexpr int Body(int c) { return 4 + c; }
constexpr int Trail(int c) { return 7 + c; }
constexpr int Burst(int c) { return 10 + c; }

constexpr ParticleGroup kOrbs = {0, 99};           // 3 radius, 4 angle, 5 amount, 6 scale, 7 colour, 8 turn
constexpr ParticleGroup kOrbTrails = {100, 999};   // 3 scale, 4 amount, 5 colour
constexpr ParticleGroup kStars = {1000, 1099};     // 3 radius, 4 angle, 5 scale, 6 fall, 7 turn, 8 shrink, 9 colour
constexpr ParticleGroup kStarTrails = {1100, 1999};
constexpr ParticleGroup kBursts = {2000, 2099};    // 3 scale, 4 angle, 5 amount, 6 colour
constexpr ParticleGroup kSparks = {2100, 2999};    // 3, 4 speed, 5 amount, 6 scale, 7 growth, 8 angle, 9 colour

constexpr int kPhase = 99999;
constexpr int kRed = 99998;
constexpr int kGreen = 99997;
constexpr int kBlue = 99996;
constexpr int kSpin = 99995;       // degrees
constexpr int kRingScale = 99994;  // hundredths

// The ring grows by 28 % a frame from frame 25 and spans the screen long before frame 76,
// where its scale would pass 32 bits; it is held at a size far past the screen.
constexpr int64_t kRingScaleHeld = 100000;
// A released orb's radius grows by 20 % a frame; held where the orb, at its largest, is long
// off the screen.
constexpr int64_t kOrbRadiusHeld = 1000000;

int RecordOf(const CSpell& s, const int32_t* words)
{
    return static_cast<int>(words - s.scratch) / 10;
}

void SpawnTrail(CSpell& s, const ParticleGroup& group, int x, int y, int scale, int colour)
{
    if (int32_t* t = s.SpawnParticle(group)) {
        t[1] = x;
        t[2] = y;
        t[3] = scale;
        t[4] = 255;
        t[5] = colour;
    }
}

void UpdateTrails(CSpell& s, const ParticleGroup& group)
{
    for (SkillParticle p : s.Live(group)) {
        s.AddSprite(p[4], p[1] / 100, p[2] / 100, p[3] / 100.0, 0, Trail(p[5]));
        p[0]++;
        p[4] -= 25;
        if (p[4] < 0) p[0] = 0;
    }
}

void SpawnStarFall(CSpell& s, int x, int y, int colour)
{
    if (int32_t* b = s.SpawnParticle(kBursts)) {
        b[1] = x;
        b[2] = y;
        b[3] = 66 + GetRand(33);
        b[4] = GetRand(359);
        b[5] = 200;
        b[6] = colour;
    }
    for (int k = 0; k < 24; k++) {
        int32_t* p = s.SpawnParticle(kSparks);
        if (!p) break;
        p[1] = x + 100 * (60 - GetRand(120));
        p[2] = y + 100 * (40 - GetRand(80));
        p[3] = 300 - GetRand(600);
        p[4] = -400 - GetRand(1400);
        p[5] = 128 + GetRand(128);
        p[6] = 2 + GetRand(14);
        p[7] = 0;
        p[8] = GetRand(359);
        p[9] = colour;
    }
}

}  // namespace

CSpell_00501::CSpell_00501(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00501::Animate(int f)
{
    static constexpr FlashRamp kFlash[] = {{25, 39, 400, -10}};
    if (!BeginFrame(f, 120, 80)) return kAnimateDone;
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/007.png", "img1/Spell/008.png", "img1/Spell/018.png", "img1/Spell/019.png",
                         "img1/Spell/010.png", "img1/Spell/011.png", "img1/Spell/012.png", "img1/Spell/016.png",
                         "img1/Spell/014.png", "img1/Spell/017.png", "img1/Spell/105.png", "img1/Spell/015.png",
                         "img1/Spell/106.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00501.wav");
        w[kPhase] = 0;
        w[kRed] = 255;
        w[kGreen] = 0;
        w[kBlue] = 0;
        w[kSpin] = 0;
        w[kRingScale] = 60;
    }
    if (f < 70) {
        // The seal, tinted by the shifting colour, spinning fast and slowing to a stop at 60.
        SetDrawBright(w[kRed], w[kGreen], w[kBlue]);
        const double spin = Degrees(w[kSpin]);
        SetBlend(kBlendAdd, std::min(200, 1000 - 20 * f));
        DrawRotated(400, 280, 2.4, spin, 0);
        SetBlend(kBlendAlpha, std::min(255, 1400 - 20 * f));
        DrawRotated(400, 280, 1.2, -spin, 1);
        SetBlend(kBlendAdd, std::min(128, 700 - 10 * f));
        DrawRotated(400, 280, 1.2, -spin, 1);
        ResetBlend();
        SetDrawBright(255, 255, 255);
        if (w[kPhase] == 0) {
            w[kRed] -= 10;
            w[kGreen] += 10;
            if (w[kRed] < 0) {
                w[kRed] = 0;
                w[kGreen] = 255;
                w[kPhase] = 1;
            }
        } else {
            w[kGreen] -= 10;
            w[kBlue] += 10;
            if (w[kGreen] < 0) {
                w[kGreen] = 0;
                w[kBlue] = 255;
            }
        }
        if (f < 60) w[kSpin] = static_cast<int>(w[kSpin] - std::pow((60 - f) / 3.0, 1.4));
    }
    if (f >= 25) {
        AddSprite(8 * f - 160, 400, 280, w[kRingScale] / 100.0, 0, 3);
        w[kRingScale] = GrowHeld(w[kRingScale], 128, 100, kRingScaleHeld);
    }
    if (f <= 24 && f % 3 == 0) {
        if (int32_t* p = SpawnParticle(kOrbs)) {
            const int r = RecordOf(*this, p);
            p[1] = 40000;
            p[2] = 28000;
            p[3] = 12800;
            p[4] = 45 * r;
            p[5] = 50;
            p[6] = 40;
            p[7] = r / 3;
            p[8] = GetRand(10) - 5;
        }
    }
    UpdateTrails(*this, kOrbTrails);
    for (SkillParticle p : Live(kOrbs)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle);
        const int y = OrbitY(p[2], p[3], angle);
        AlphaSprite(p[5], x / 100, y / 100, p[6] / 100.0, 0, Body(p[7]));
        AddSprite(p[5], x / 100, y / 100, p[6] / 100.0, 0, Body(p[7]));
        p[0]++;
        p[5] += 25;
        // Each orb leaves the ring two frames after the one before it.
        if (f >= 2 * p.record + 25) {
            p[3] = GrowHeld(p[3], 120, 100, kOrbRadiusHeld);
            p[4] += p[8];
            p[6] = std::min(p[6] * 130 / 100, 3000);
        }
        SpawnTrail(*this, kOrbTrails, x, y, std::max(p[6] * 2 / 3, 40), p[7]);
    }
    AddSprite(400 - 24 * f, 400, 280, 1.25, Degrees(25 * f), 2);
    if (f >= 48 && f <= 72 && f % 4 == 0) {
        if (int32_t* p = SpawnParticle(kStars)) {
            p[1] = 4000 + 100 * GetRand(720);
            p[2] = 20000 + 100 * GetRand(210);
            p[3] = 90000;
            p[4] = 210;
            p[5] = 270;
            p[6] = -4500;
            p[7] = 1 + GetRand(3);
            p[8] = -12;
            p[9] = (RecordOf(*this, p) - 1000) / 2;
            if (GetRand(1) == 1) {
                p[4] = 330;
                p[7] = -p[7];
            }
        }
    }
    for (SkillParticle p : Live(kBursts)) {
        SetBlend(kBlendAdd, p[5]);
        const double angle = Degrees(p[4]);
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        DrawTransformed(x, y, p[3] / 100.0, p[3] / 200.0, angle, 1);
        DrawTransformed(x, y, p[3] / 25.0, p[3] / 50.0, angle, Trail(p[6]));
        DrawTransformed(x, y, p[3] / 20.0 + 0.1 * p[0], p[3] / 60.0 + 0.033 * p[0], angle, Burst(p[6]));
        ResetBlend();
        p[0]++;
        p[5] -= 6;
    }
    UpdateTrails(*this, kStarTrails);
    for (SkillParticle p : Live(kStars)) {
        const double angle = Degrees(p[4]);
        const int x = OrbitX(p[1], p[3], angle);
        const int y = OrbitY(p[2], p[3], angle);
        AlphaSprite(255, x / 100, y / 100, p[5] / 100.0, 0, Body(p[9]));
        AddSprite(255, x / 100, y / 100, p[5] / 100.0, 0, Body(p[9]));
        p[0]++;
        p[3] += p[6];
        p[4] += p[7];
        p[5] += p[8];
        // A star that has reached its point bursts there.
        if (p[3] < 0) {
            p[0] = 0;
            SpawnStarFall(*this, x, y, p[9]);
        }
        SpawnTrail(*this, kStarTrails, x, y, p[5], p[9]);
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[5]);
        DrawSteady(p[1] / 100, p[2] / 100, p[6] / 100.0, Degrees(p[8]), Trail(p[9]));
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[6] += p[7];
        p[5] -= 4;
        p[4] = p[4] * 100 / 108;
    }
    ResetBlend();
    FlashScreen(f, kFlash);
    if (f >= 72 && f <= 91) {
        SetShake(24);
    } else {
        ShakeScreen(f, 92, 115, 116 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
