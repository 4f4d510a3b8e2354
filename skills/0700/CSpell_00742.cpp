// Spirit over the whole foe side that may numb and weigh down: two spiral arms unwind from a
// growing core while bursts widen around it.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kArms = {0, 1999};
constexpr ParticleGroup kBursts = {2000, 2199};
// This is the index into scratch where the core's scale is kept between frames; frame 0 resets it,
// so each cast starts the core at zero.
constexpr int kCoreSize = 99999;  // thousandths

void NumbAndWeigh(CSpell& s)
{
    // Both chances rise with level: at level 5 the first entry gets 70 and the second gets 90.
    s.AddEffect(1, 4000, 0, 4 * s.level + 50);
    s.AddEffect(2, 12000, 0, 4 * s.level + 70);
}

// Words 3 radius, 4 angle (hundredths of a degree), 5 radius step, 6 angle step, 7 scale
// (hundredths).
void SpawnArm(CSpell& s, int k, int f, bool backward)
{
    int32_t* p = s.SpawnParticle(kArms);
    if (!p) return;
    p[1] = 40000;
    p[2] = 30000;
    p[3] = 0;
    p[4] = 2000 * f;
    // Arms start at the point 400, 300 in pixels with radius 0 and an angle of 20 degrees per
    // spawning frame; the radius step of 900 + 30k + 6f makes outer arms (k up to 19) and later
    // arms spread faster.
    p[5] = 30 * k + 6 * f + 900;
    // The backward arm turns by exactly the negative of the forward arm's step, so each pair
    // unwinds as mirror images.
    p[6] = backward ? -(300 + 9 * k + 3 * f) : 9 * k + 3 * f + 300;
    p[7] = backward ? f / 8 + 8 : f / 6 + 8;
}

int Shake(int f)
{
    // The shake starts at 5 on frame 20 and rises one step every ten frames, reaching 9 at frame
    // 69.
    return InFrames(f, 20, 69) ? (f - 20) / 10 + 5 : 0;
}

}  // namespace

CSpell_00742::CSpell_00742(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = NumbAndWeigh});
}

int CSpell_00742::Animate(int f)
{
    if (!BeginFrame(f, 80, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/052.png", "img1/Spell/151.png", "img2/Spell/319.png"});
        LoadSpellSound(0, "bgm3/SE/Spell/00742.wav");
        scratch[kCoreSize] = 0;
    }
    // The core swells fast for twenty frames, then slowly.
    if (f <= 70) {
        AddSprite(3 * f + 60, 400, 300, scratch[kCoreSize] / 1000.0, Degrees(8 * f), 1);
        // The first twenty frames add (20 - f)^2 / 2 in integer steps: 200 at frame 0, 50 at frame
        // 10, 0 at frame 19, 1430 in all. After that each frame adds 10, so the core is drawn at
        // 1.93 on frame 70.
        scratch[kCoreSize] += f < 20 ? (20 - f) * (20 - f) / 2 : 10;
    }
    if (f % 2 == 0 && f <= 48) {
        // Forty arms on each even frame up to frame 48 ask for 1000 records out of the group's
        // 2000.
        for (int k = 0; k < 20; k++) SpawnArm(*this, k, f, false);
        for (int k = 0; k < 20; k++) SpawnArm(*this, k, f, true);
    }
    if (f <= 70) {
        for (SkillParticle p : Live(kArms)) {
            const double angle = p[4] * kHundredthDegree;
            AddSprite(255, OrbitX(p[1], p[3], angle) / 100, OrbitY(p[2], p[3], angle) / 100, p[7] / 100.0, 0, 0);
            p[0]++;
            p[3] += p[5];
            p[4] += p[6];
            // Arm scale grows by one hundredth every second frame.
            if (f % 2 == 0) p[7] += 1;
        }
    }
    if (f % 2 == 0 && f <= 50) {
        if (int32_t* p = SpawnParticle(kBursts)) {
            p[1] = 400;
            p[2] = 300;
            p[3] = 0;
            p[4] = GetRand(90) + 10;
            p[5] = GetRand(90) + 10;
            p[6] = 4 * f + 80;
            p[7] = -8 - GetRand(10);
            p[8] = GetRand(20) + 20;
            p[9] = GetRand(359);
        }
    }
    if (f < 70) UpdateWideningBursts(*this, kBursts, f, 2, 30);
    // The first flash ramps from 0 to 209 over frames 50 to 69, then the second drops from 140 by
    // 14 a frame.
    FlashScreen(f, 50, 69, 11 * (f - 50));
    FlashScreen(f, 70, 79, 140 - 14 * (f - 70));
    SetShake(Shake(f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
