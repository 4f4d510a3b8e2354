// Nether over the whole foe side that lowers five stats: light gathers at the middle of the
// field with motes flying out of it, then a glow, a fan of rays and sparks break out. A caster
// in special state 38 strikes with attack instead of magic.
#include <cmath>

#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kMotes = {0, 199};      // 1, 2 centre; 3 radius, 4 angle, 5 scale, 6 radius step
constexpr ParticleGroup kRays = {200, 299};
constexpr ParticleGroup kSparks = {300, 499};
constexpr ParticleGroup kBursts = {1000, 1199};

void AttackUnderState38(CSpell& s)
{
    CUnit* caster = s.Actor();
    if (!caster || caster->status[38].value < 1) return;
    SetCoefficients(s, 180, 0, 0, 50);
}

// The amount is added to whatever entries 10 to 14 already hold, while the chance is replaced by
// 100. At level 1 each stat drops by 10.
void LowerFiveStats(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        s.effects[entry].amount += -(2 * s.level + 8);
        s.effects[entry].chance = 100;
    }
}

}  // namespace

CSpell_00726::CSpell_00726(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = AttackUnderState38, .lateEntries = LowerFiveStats});
}

int CSpell_00726::Animate(int f)
{
    if (!BeginFrame(f, 120, 60)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img2/Spell/368.png", "img1/Spell/017.png", "img1/Spell/012.png", "img1/Spell/163.png",
                         "img1/Spell/106.png", "img1/Spell/164.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00726.wav");
    }
    // Before frame 50 the core brightens by 10 a frame and swells from 0.4 to 2.36. From frame 50
    // a glow takes over: it fades from 400 at frame 50 to nothing at frame 75 while growing from
    // scale 4.
    if (f <= 49) AddSprite(10 * f, 400, 280, 0.04 * f + 0.4, 0, 2);
    if (f >= 50) {
        AddSprite(1200 - 16 * f, 400, 280, 0.1 * (f - 50) + 4, 0, 4);
        for (int k = 0; k < 5; k++) {
            SetBlend(kBlendAdd, 800 - 8 * f);
            // The height and the amount of each stretched copy both reach zero at frame 100.
            DrawStretched(400, 280, 4.0, 5 - 0.1 * (f - 50), Degrees(36 * k), 3);
            ResetBlend();
        }
    }
    if (f == 50) SpawnRayFan(*this, kRays);
    UpdateRayFan(*this, kRays, 5);
    if (InFrames(f, 50, 64)) {
        for (int n = 0; n < 5; n++) {
            int32_t* p = SpawnParticle(kSparks);
            if (!p) break;
            // Spawn spots centre on (400, 280), where the core is drawn, and spread 32 pixels
            // further each way per frame. At frame 60, x runs from 80 to 720.
            p[1] = 3200 * f - GetRand(64 * (f - 50)) * 100 - 120000;
            p[2] = 3200 * f - GetRand(64 * (f - 50)) * 100 - 132000;
            p[3] = GetRand(800) + 400;
            p[4] = GetRand(3599);
            p[5] = 32 - GetRand(64);
            // At frame 50 the amount is 100 to 300; each frame the low end rises by 20 and the
            // high end by 40.
            p[6] = 20 * f + GetRand(20 * f - 800) - 900;
            p[7] = GetRand(120) + 200;
        }
    }
    UpdateFadingSparks(*this, kSparks, 1);
    if (f <= 35) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            p[1] = 40000;
            p[2] = 28000;
            p[3] = 0;
            p[4] = GetRand(360);
            p[5] = GetRand(400) + 400;
            // The radius step shrinks by about 8% a frame, so a mote's radius levels off near 13.5
            // times its first step, at most about 160 to 590 pixels.
            p[6] = GetRand(3200) + 1200;
        }
    }
    for (SkillParticle p : Live(kMotes)) {
        const double angle = Degrees(p[4]);
        const int px = OrbitX(p[1], p[3], angle) / 100;
        const int py = OrbitY(p[2], p[3], angle) / 100;
        SetBlend(kBlendAdd, 255);
        // The second identical additive draw doubles the mote's brightness.
        DrawRotated(px, py, p[5] / 1000.0, 0, 1);
        DrawRotated(px, py, p[5] / 1000.0, 0, 1);
        ResetBlend();
        p[0]++;
        p[3] += p[6];
        p[5] = p[5] * 100 / 104;
        p[6] = p[6] * 100 / 108;
    }
    if (f <= 34 && f % 2 == 0) SpawnWideningBurst(*this, kBursts, 400, 280);
    UpdateWideningBursts(*this, kBursts, f, 0, 30);
    FlashScreen(f, 20, 49, 3 * f - 60);
    // The shake ramps up by 1 a frame to 10, holds through frame 39 and eases back to 1 by frame
    // 49. At frame 50 it jumps to 30 and falls to 1 by frame 79.
    if (f <= 9) {
        SetShake(f);
    } else if (f <= 39) {
        SetShake(10);
    } else if (f <= 49) {
        SetShake(50 - f);
    } else {
        ShakeScreen(f, 50, 79, 80 - f);
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
