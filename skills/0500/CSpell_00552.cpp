// Spirit over the whole foe side, bringing death, paralysis, fear and five lowered stats: a
// vortex closes and turns inside out under a widening column while dust rings out and streaks
// rise from the field and the ground. Cast by an enemy it raises those stats instead.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "skills/0500/PartySpells0500.h"
#include "skills/1300/SubSpells1300.h"

namespace {

constexpr ParticleGroup kDust = {0, 199};          // 3 scale, 4 amount, 5 its step
constexpr ParticleGroup kStreaks = {200, 999};     // 3 rise, 4 x-scale, 5 y-scale (thousandths), 6 amount
// Ground streaks use the same slots as kStreaks and are drawn by DrawStreak as well.
constexpr ParticleGroup kGround = {1000, 1499};

// Scratch slots for the vortex's size, in thousandths of full scale, and for the amount taken off
// that size each frame.
constexpr int kVortexSize = 99999;  // thousandths
constexpr int kVortexStep = 99998;

// Adds 100 to entry 6, 3333 to entry 1, 16000 to entry 4 and -16 to each of entries 10 to 14. The
// last values climb with level; level 1 gives 32, 40, 60 and 60. Ability 400 at level 3 sets
// attackCoef to 30.
void Curse(CSpell& s)
{
    const int l = s.level;
    s.AddEffect(6, 100, 0, 32 + 3 * (l - 1));
    s.AddEffect(1, 3333, 0, 36 + 4 * l);
    s.AddEffect(4, 16000, 0, 56 + 4 * l);
    for (int entry = 10; entry <= 14; entry++) s.AddEffect(entry, -16, 0, 60 + 3 * (l - 1));
    const int lv400 = s.ActorAbilityLevel(400);
    if (lv400 >= 1) s.attackCoef = lv400 * 10;
}

// Overwrites the same entries with fixed values that ignore the level, keeping each entry's aux.
// The -16 on entries 10 to 14 becomes +32.
void FoeBlessing(CSpell& s)
{
    s.SetEffect(6, 100, s.effects[6].aux, 24);
    s.SetEffect(1, 8000, s.effects[1].aux, 64);
    s.SetEffect(4, 16000, s.effects[4].aux, 80);
    for (int entry = 10; entry <= 14; entry++) s.SetEffect(entry, 32, s.effects[entry].aux, 64);
}

void SpawnDust(CSpell& s, int f)
{
    // Spawns ten motes a call, and stops early once SpawnParticle finds the group full.
    for (int n = 0; n < 10; n++) {
        int32_t* p = s.SpawnParticle(kDust);
        if (!p) return;
        const double a = Degrees(GetRand(359));
        // The radius is 80 to about 120 percent of 50 pixels times the frame, so the ring widens
        // while frames 0 to 14 spawn it. Dividing the sine by 3 flattens the ring around the
        // vortex centre at (400, 360).
        const int e = (GetRand(40) + 80) * (5000 * f) / 100;
        p[1] = static_cast<int32_t>(std::cos(a) * e + 40000);
        p[2] = static_cast<int32_t>(std::sin(a) * e / 3 + 36000);
        p[3] = 5 + GetRand(25);
        p[4] = 200 - GetRand(150);
        // The amount drops by 15 each frame, so a mote that starts at 200 reaches 0 after about 13
        // frames.
        p[5] = -15;
    }
}

void SpawnStreaks(CSpell& s, int f)
{
    // The count grows with time: 2 from frame 28, 3 from frame 58, 4 from frame 88 and 5 from
    // frame 118.
    for (int n = 0; n < (f - 28) / 30 + 2; n++) {
        int32_t* p = s.SpawnParticle(kStreaks);
        if (!p) return;
        const double a = Degrees(GetRand(359));
        const int reach = (GetRand(40) + 80) * (250 * (f - 28)) / 100;
        p[1] = static_cast<int32_t>(std::cos(a) * reach + 40000);
        p[2] = static_cast<int32_t>(std::sin(a) * reach / 3 + 36000 - 3000);
        // The rise is negative, so streaks climb, and they climb faster as frames pass. At frame
        // 28 it is between -150 and about -450 before it is scaled to 60 to about 140 percent.
        p[3] = -5 * f - 10 - GetRand(10 * f + 20);
        p[3] = (GetRand(80) + 60) * p[3] / 100;
        p[4] = 20 + GetRand(50);
        p[5] = 120 + GetRand(360);
        p[6] = 100 + GetRand(150);
    }
}

void SpawnGroundStreaks(CSpell& s, int f)
{
    // One ground streak from frame 28, two from frame 68 and three from frame 108, spawned on even
    // frames only.
    for (int n = 0; n < (f - 28) / 40 + 1; n++) {
        int32_t* p = s.SpawnParticle(kGround);
        if (!p) return;
        const double a = Degrees(GetRand(359));
        p[1] = static_cast<int32_t>(std::cos(a) * ((GetRand(40) + 80) * (500 * (f - 28)) / 100) + 40000);
        // Ground streaks sit at y 900 pixels and have no rise. They only thin out while WidenBand
        // grows their height.
        p[2] = 90000;
        p[3] = 0;
        p[4] = 60 + GetRand(80);
        p[5] = 120 + GetRand(360);
        p[6] = 100 + GetRand(150);
    }
}

// Slot 6 is the additive amount, and slots 4 and 5 are the scales in thousandths.
void DrawStreak(CSpell& s, SkillParticle p)
{
    s.SetBlend(kBlendAdd, p[6]);
    s.DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 4);
    s.ResetBlend();
}

}  // namespace

CSpell_00552::CSpell_00552(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Curse, .foeEntries = FoeBlessing});
}

int CSpell_00552::Animate(int f)
{
    if (!BeginFrame(f, 130, 90)) return kAnimateDone;
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    int32_t* w = scratch;
    DarkenScreen(f, 160);
    if (f == 1) {
        w[kVortexSize] = 1000;
        w[kVortexStep] = 30;
        LoadSpellImages({"img1/Spell/139.png", "img1/Spell/140.png", "img1/Spell/114.png", "img1/Spell/084.png",
                         "img1/Spell/075.png", "img1/Spell/067.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00552.wav");
    }
    // All drawing stops after frame 119; frames 120 to 129 only carry the flash.
    if (f <= 119) {
        if (f == 0) SpawnSparkBurst(*this, 50, tx, ty);
        UpdateSparkBurst(*this, kBurstSparks, std::min(f / 7, 24), 5);
        // The vortex closes to nothing at frame 34 and opens again mirrored.
        SetBlend(kBlendAdd, 15 * f);
        DrawTransformed(400, 360, w[kVortexSize] / 1000.0, w[kVortexSize] / 3000.0, Degrees(6 * f), 0);
        ResetBlend();
        w[kVortexStep] = w[kVortexStep] * 100 / 97;
        w[kVortexSize] -= w[kVortexStep];
        if (f >= 26) {
            SetBlend(kBlendAdd, 20 * (f - 26));
            // Drawn twice to double the additive brightness; the width grows 0.003 a frame from
            // frame 26.
            DrawStretched(400, 200, 0.003 * (f - 26), 1.2, 0, 1);
            DrawStretched(400, 200, 0.003 * (f - 26), 1.2, 0, 1);
            ResetBlend();
        }
        if (f <= 19) {
            SetBlend(kBlendAdd, 300 - 10 * f);
            DrawTransformed(400, 360, f + 1, (f + 1) / 3.0, 0, 2);
            ResetBlend();
        }
        if (f <= 14) SpawnDust(*this, f);
        for (SkillParticle p : Live(kDust)) {
            SetBlend(kBlendAdd, p[4]);
            for (int n = 0; n < 3; n++) DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 100.0, p[3] / 300.0, 0, 3);
            ResetBlend();
            p[0]++;
            p[4] += p[5];
        }
        if (f >= 28) SpawnStreaks(*this, f);
        for (SkillParticle p : Live(kStreaks)) {
            DrawStreak(*this, p);
            p[0]++;
            p[2] += p[3];
            p[4] -= 2;
            p[5] = p[5] * 100 / 94;
            // A streak ends when slot 0 is cleared. That happens once its x-scale, which starts at
            // 20 to about 70 and loses 2 a frame, goes below zero.
            if (p[4] < 0) p[0] = 0;
        }
        if (f >= 28 && f % 2 == 0) SpawnGroundStreaks(*this, f);
        // A ground streak about doubles its height every frame: held once it spans the screen.
        for (SkillParticle p : Live(kGround)) {
            DrawStreak(*this, p);
            p[0]++;
            p[2] += p[3];
            p[4] -= 4;
            p[5] = WidenBand(p[5]);
            if (p[4] < 0) p[0] = 0;
        }
    }
    // The flash climbs 10 a frame to 190 at frame 119, then drops from 100 at frame 120 to 10 at
    // frame 129. The shake grows by 1 every 8 frames from frame 30.
    FlashScreen(f, 100, 119, 10 * (f - 100));
    FlashScreen(f, 120, 129, 100 - 10 * (f - 120));
    ShakeScreen(f, 30, 119, (f - 30) / 8);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
