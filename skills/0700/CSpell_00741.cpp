// Spirit over the whole foe side: light gathers in the middle of the field and bursts into a fan
// of rays. The battle itself raises the rewards of the foes it fells.
#include "Kit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kMotes = {0, 99};
constexpr ParticleGroup kRingSparks = {100, 199};
constexpr ParticleGroup kScatteredSparks = {500, 999};

}  // namespace

CSpell_00741::CSpell_00741(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00741::Animate(int f)
{
    if (!BeginFrame(f, 90, 32)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        const struct {
            int slot;
            const char* path;
        } pictures[] = {{0, "img1/Spell/103.png"}, {1, "img1/Spell/010.png"}, {3, "img1/Spell/236.png"},
                        {4, "img1/Spell/062.png"}, {5, "img1/Spell/101.png"}, {7, "img1/Spell/261.png"}};
        for (const auto& p : pictures) LoadSpellImage(p.slot, p.path);
        LoadSpellSound(0, "bgm3/SE/Spell/00741.wav");
    }
    // From frame 30 the fan opens: the additive amount 640 - 8f is 400 at frame 30 and reaches 0
    // at frame 80, so the rays fade before the last frames.
    if (f >= 30) {
        SetBlend(kBlendAdd, 640 - 8 * f);
        // Six copies 30 degrees apart cover half a turn; each starts five units tall and loses
        // 0.06 a frame, so it is 3.2 tall at frame 60.
        for (int k = 0; k < 6; k++) DrawStretched(400, 280, 4.0, 5 - 0.06 * (f - 30), Degrees(30 * k), 3);
        SetBlend(kBlendAdd, 560 - 8 * f);
        // This disc grows by a whole unit a frame (1 at frame 30, 11 at frame 40), while the one
        // below grows by only 0.06, so the first soon outgrows the second.
        DrawRotated(400, 280, (f - 30) + 1, 0, 4);
        DrawRotated(400, 280, 5 + 0.06 * (f - 30), 0, 4);
        ResetBlend();
    }
    if (f <= 29) {
        // Before the burst, two glows share one centre and brighten by 10 a frame to 290 at frame
        // 29, the outer one growing twice as fast.
        AddSprite(10 * f, 400, 280, 0.5 + 0.04 * f, 0, 1);
        AddSprite(10 * f, 400, 280, 1 + 0.08 * f, 0, 1);
    }
    if (InFrames(f, 31, 49)) {
        for (int n = 0; n < 3; n++) {
            int32_t* p = SpawnParticle(kRingSparks);
            // When the group is full, SpawnParticle returns null and spawning stops for that
            // frame.
            if (!p) break;
            p[1] = 400;
            p[2] = 280;
            p[3] = GetRand(320) + 50;
            p[4] = GetRand(3599);
            p[5] = 8 - GetRand(16);
            p[6] = 500;
            p[7] = -12 - GetRand(6);
        }
    }
    UpdateRays(*this, kRingSparks, 7, 1);

    // Motes close in on the middle from a wide circle and die at their own age.
    if (f <= 24) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            // Motes orbit the point 400, 240 in pixels, with the words kept in hundredths, at a
            // radius of 200 to 400 pixels.
            p[1] = 40000;
            p[2] = 24000;
            p[3] = GetRand(20000) + 20000;
            p[4] = GetRand(359);
            p[5] = GetRand(1200) + 100;
            p[6] = GetRand(8) + 2;
            p[7] = 280;
            p[8] = GetRand(25) + 10;
            p[9] = GetRand(359);
        }
    }
    for (SkillParticle p : Live(kMotes)) {
        const int px = OrbitX(p[1], p[3], Degrees(p[4]));
        const int py = OrbitY(p[2], p[3], Degrees(p[4]));
        AddSprite(p[7], px / 100, py / 100, p[5] / 300.0, Degrees(p[9]), 5);
        p[0]++;
        // Radius and scale shrink by the same ratio, 100 / (100 + word 6), in integer steps: with
        // word 6 at 5, a radius of 30000 becomes 28571 and then 27210.
        p[3] = p[3] * 100 / (p[6] + 100);
        p[5] = p[5] * 100 / (p[6] + 100);
        // The amount starts at 280 and loses 10 a frame, so it is 0 by the 28th update even if
        // word 8 allows more.
        p[7] -= 10;
        // Writing 0 to word 0 is what ends the record.
        if (p[0] >= p[8]) p[0] = 0;
    }

    if (InFrames(f, 30, 39)) {
        for (int n = 0; n < 10; n++) {
            int32_t* p = SpawnParticle(kScatteredSparks);
            if (!p) break;
            // Up to ten sparks a frame land between 200 and 600 pixels across and between 80 and
            // 480 pixels down.
            p[1] = (600 - GetRand(400)) * 100;
            p[2] = (480 - GetRand(400)) * 100;
            p[3] = GetRand(3600) + 1200;
            p[4] = GetRand(3599);
            p[5] = 32 - GetRand(64);
            p[6] = GetRand(2500) + 50;
            p[7] = GetRand(120) + 200;
            p[8] = GetRand(359);
        }
    }
    // The sparks take their speed from their shrinking scale, as the fan's sparks do elsewhere.
    for (SkillParticle p : Live(kScatteredSparks)) {
        AddSprite(p[7], p[1] / 100, p[2] / 100, p[6] / 600.0, Degrees(p[8]), 0);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        // The rolled speed of 1200 to 4800 serves only the first step; after that the speed equals
        // the scale, for example 1000, then 952, then 907.
        const int32_t shrunk = p[6] * 100 / 105;
        p[3] = shrunk;
        p[4] += p[5];
        p[6] = shrunk;
        p[7] -= 5;
    }
    // The flash amount 360 - 8f runs from 120 at frame 30 down to 8 at frame 44, and the shake 55
    // - f falls from 25 to 1 over its window.
    FlashScreen(f, 30, 44, 360 - 8 * f);
    ShakeScreen(f, 30, 54, 55 - f);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
