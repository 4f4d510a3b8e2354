// A heal of the whole party: a card drops and swings over the party's row between turning
// seals, shedding motes, while sparkles rise around it.
#include <algorithm>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

constexpr ParticleGroup kMotes = {0, 499};        // 3, 4 speed, 5 scale, 6 amount, 7 angle
constexpr ParticleGroup kSparkles = {500, 999};   // 3 angle, 4 radius, 5 turn, 6 scale

// Three sparkles are spawned every other frame from frame 30, each circling on a flattened orbit
// while it climbs.
constexpr ParticleBurst kSparkleBurst = {
    kSparkles, Fixed(400), Fixed(470),
    {Rand(0, 359), Rand(3000, 18000), Rand(2, 4), Rand(150, 450), Fixed(0), Fixed(0), Fixed(0)},
};

// The card's drawn width is this value / 1000 × 0.6, so it thins through zero and widens again as
// the value swings between -1000 and 1000.
constexpr int kCardWidth = 99999;  // thousandths, -1000..1000
constexpr int kCardPhase = 99998;
// Starting at -50000 draws the card 50 pixels above row 470.
constexpr int kCardDrop = 99997;   // thousandths of a pixel, rising to 0

// A seal lying flat under the party, tinted cyan.
void DrawFlatSeal(CSpell& s, double t, int angle, int slot)
{
    // Brightness is set back to white after the draw so that later sprites are not tinted cyan.
    SetDrawBright(0, 255, 255);
    s.SetBlend(kBlendAlpha, 255);
    // A height one third of the width makes the seal look as if it lies flat on the ground.
    s.DrawTransformed(400, 500, t, t * 0.33, Degrees(angle), slot);
    s.ResetBlend();
    SetDrawBright(255, 255, 255);
}

}  // namespace

CSpell_00502::CSpell_00502(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00502::Animate(int f)
{
    static constexpr FlashRamp kFlash[] = {{30, 49, 500, -10}, {100, 119, -1000, 10}, {120, 129, 9680, -80}};
    if (!BeginFrame(f, 130, 90)) return kAnimateDone;
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/036.png", "img1/Spell/038.png", "img1/Spell/033.png", "img1/Spell/040.png",
                         "img1/Spell/008.png", "img1/Spell/007.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00502.wav");
        w[kCardWidth] = 1000;
        w[kCardPhase] = 0;
        w[kCardDrop] = -50000;
    }
    if (f < 120) {
        if (f >= 30) {
            // From frame 30 both seals grow, the outer one from 2.4 to about 4.5 by frame 119, and
            // turn in opposite directions.
            DrawFlatSeal(*this, 2.4 + 0.024 * (f - 30), -9 * f, 5);
            DrawFlatSeal(*this, 1.6 + 0.016 * (f - 30), 15 * f, 4);
            AddSprite(10 * f, 400, 500, 1.25, 0, 0);
            AddSprite(290 - 3 * f, 400, 405, 1.25, 0, 3);
            AddSprite(10 * f, 400, 500, 0.6, 0, 0);
            AddSprite(290 - 3 * f, 400, 455, 0.6, 0, 3);
            // This pulse fades from 320 at frame 30 to 0 at frame 62 while it spreads outwards.
            AddSprite(620 - 10 * f, 400, 500, 0.1 + 0.02 * (f - 30), 0, 0);
            AddSprite(620 - 10 * f, 400, 500, 0.1 + 0.02 * (f - 30), 0, 0);
        }
        SetBlend(kBlendAdd, 6 * f);
        DrawTransformed(400, w[kCardDrop] / 1000 + 470, w[kCardWidth] / 1000.0 * 0.6, 0.6, 0, 1);
        ResetBlend();
        // Each frame the card rises ((80 - f) / 2) squared thousandths: 1521 at frame 1, 100 at
        // frame 60 and 0 at frames 80 and 81; the min keeps it from going past 0.
        if (w[kCardDrop] < 0) w[kCardDrop] = std::min(0, w[kCardDrop] + ((80 - f) / 2) * ((80 - f) / 2));
        // The card swings: its width runs down to -1000 and back up to 1000, reflected at each end.
        const int u = ((f + 12) / 2) * ((f + 12) / 2) / 5;
        if (w[kCardPhase] == 0) {
            w[kCardWidth] -= u;
            if (w[kCardWidth] < -1000) {
                w[kCardPhase] = 1;
                // Overshoot is folded back from the end: a width of -1100 becomes -900, and the
                // phase turns.
                w[kCardWidth] = -2000 - w[kCardWidth];
            }
        } else {
            w[kCardWidth] += u;
            if (w[kCardWidth] > 1000) {
                w[kCardPhase] = 0;
                w[kCardWidth] = 2000 - w[kCardWidth];
            }
        }
        if (f % 2 == 0) {
            // Motes appear around the card's current height, so they follow it as it drops.
            const ParticleBurst motes = {
                kMotes, Rand(380, 40), RandDown(w[kCardDrop] / 1000 + 470, 40),
                {RandDown(40, 80), RandDown(0, 400), Rand(33, 66), Fixed(255), Rand(0, 359), Fixed(0), Fixed(0)},
            };
            SpawnParticles(motes, 1, 0, 0);
        }
        for (SkillParticle p : Live(kMotes)) {
            AddSprite(p[6], p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[7]), 2);
            p[0]++;
            p[1] += p[3];
            p[2] += p[4];
            p[6] -= 10;
            // The spin step depends on the record, giving 1 to 4 degrees a frame so that motes do
            // not turn in step.
            p[7] += p.record % 4 + 1;
        }
        if (f >= 30 && f % 2 == 0) SpawnParticles(kSparkleBurst, 3, 0, 0);
        for (SkillParticle p : Live(kSparkles)) {
            const double angle = Degrees(p[3]);
            const int x = OrbitX(p[1], p[4], angle);
            const int y = OrbitYFlat(p[2], p[4], angle);
            // Sparkles fade in at 10 an age step and reach the 255 cap at age 26.
            AddSprite(std::min(255, 10 * p[0]), x / 100, y / 100, p[6] / 1000.0, Degrees(8 * p[0]), 2);
            p[0]++;
            p[2] -= 200;
            p[3] += p[5];
            // The orbit widens by 2 % and the sparkle grows by 3 % each frame as it rises 2
            // pixels.
            p[4] = p[4] * 102 / 100;
            p[6] = p[6] * 103 / 100;
        }
    }
    FlashScreen(f, kFlash);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
