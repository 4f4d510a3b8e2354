// Nature on every foe that lowers magic and agility: rocks rise across the field shedding
// motes that gather and swell, then eruptions break out one after another in clouds of dust.
#include <initializer_list>

#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

constexpr ParticleGroup kRocks = {0, 499};        // pixels: 3 scale (hundredths), 4 amount
constexpr ParticleGroup kMotes = {500, 999};      // 3 speed, 4 heading (degrees), 5 scale, 6 amount
constexpr ParticleGroup kEruptions = {1000, 1099};  // pixels
constexpr ParticleGroup kDust = {1100, 1999};     // 3 angle (degrees), 4 scale (hundredths), 5 amount

// Lowers entries 12 and 14 by level + 11 each and sets both chances to 4 × level + 88; at level 3
// that is −14 with chance 100.
void Sap(CSpell& s)
{
    for (int entry : {12, 14}) {
        s.effects[entry].amount += -(s.level + 11);
        s.effects[entry].chance = 4 * s.level + 88;
    }
}

// Sheds up to two motes and stops early when no mote record is free. They scatter about ten pixels
// either side of the point and five above or below it, in hundredths, so x 300 becomes 30000 ±
// 1000.
void SpawnMotes(CSpell& s, int x, int y)
{
    for (int n = 0; n < 2; n++) {
        int32_t* p = s.SpawnParticle(kMotes);
        if (!p) return;
        p[1] = x * 100 + 1000 - GetRand(2000);
        p[2] = y * 100 + 500 - GetRand(1000);
        p[3] = GetRand(1000) + 400;
        p[4] = GetRand(10) + 265;
        p[5] = GetRand(70) + 20;
        p[6] = GetRand(200) + 200;
    }
}

// Rocks and their motes hold still under the eruptions from frame 50.
void RunRocks(CSpell& s, int f)
{
    // Two rocks a frame through frame 29, their band of x sweeping right by 30 pixels a frame: at
    // frame 0 x lies between −80 and 120, at frame 29 between 790 and 990.
    if (f <= 29) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = s.SpawnParticle(kRocks);
            if (!p) break;
            p[1] = 30 * f + 120 - GetRand(200);
            p[2] = GetRand(340) + 200;
            p[3] = GetRand(300) + 33;
            p[4] = GetRand(120) + 120;
        }
    }
    // From frame 50 the rock and mote records are neither drawn nor aged, so both layers leave the
    // screen at once.
    if (f > 49) return;
    for (SkillParticle p : s.Live(kRocks)) {
        s.SetBlend(kBlendAdd, p[4]);
        s.DrawStretched(p[1], p[2], p[3] / 100.0, p[3] / 300.0, 0, 0);
        s.ResetBlend();
        // The amount falls 10 a frame. On the update where a rock's age reaches 2 it sheds its
        // motes, once only.
        p[0]++;
        p[4] -= 10;
        if (p[0] == 2) SpawnMotes(s, p[1], p[2]);
    }
    for (SkillParticle p : s.Live(kMotes)) {
        // From frame 42 a second, larger picture is laid under each mote at half its amount;
        // p[5]/400 makes it two and a half times the inner one.
        if (f >= 42) {
            s.SetBlend(kBlendAdd, p[6] / 2);
            s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 400.0, 0, 2);
        }
        s.SetBlend(kBlendAdd, p[6]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[5] / 1000.0, 0, 1);
        s.ResetBlend();
        p[0]++;
        // Until frame 41 the step handed to StepAlong shrinks by 100/115 a frame (1000, then 869,
        // then 755) and the amount drops 6. After that the motes stand, swell by 160 a frame and
        // hold amount 100.
        if (f <= 41) {
            StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
            p[3] = p[3] * 100 / 115;
            p[6] -= 6;
        } else {
            p[5] += 160;
            p[6] = 100;
        }
    }
}

void RunEruptions(CSpell& s, int f)
{
    if (InFrames(f, 50, 70)) {
        if (int32_t* p = s.SpawnParticle(kEruptions)) {
            p[1] = GetRand(680) + 60;
            p[2] = GetRand(320) + 200;
        }
    }
    // Only an eruption on its first update, at age 1, throws its 40 dust puffs, so each bursts
    // once. The puffs lie within 180 pixels across and 40 up or down of it.
    if (f >= 50) {
        for (SkillParticle e : s.Live(kEruptions)) {
            if (e[0] != 1) continue;
            for (int n = 0; n < 40; n++) {
                int32_t* p = s.SpawnParticle(kDust);
                if (!p) break;
                p[1] = (e[1] + 180 - GetRand(360)) * 100;
                p[2] = (e[2] + 40 - GetRand(80)) * 100;
                p[3] = GetRand(359);
                p[4] = GetRand(25) + 25;
                p[5] = GetRand(50) + 200;
            }
        }
    }
    for (SkillParticle p : s.Live(kDust)) {
        s.SetBlend(kBlendAdd, p[5]);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[4] / 100.0, p[4] / 300.0, Degrees(p[3]), 3, false);
        s.ResetBlend();
        p[0]++;
        // A puff starting at 200 reaches 0 and is freed after 25 frames.
        p[5] -= 8;
        if (p[5] <= 0) p[0] = 0;
    }
    for (SkillParticle p : s.Live(kEruptions)) {
        const int a = p[0];
        s.SetBlend(kBlendAdd, 88);
        s.DrawTransformed(p[1], p[2], 2.1 * a, 0.7 * a, 0, 4, false);
        s.SetBlend(kBlendAdd, 255 - 10 * a);
        for (int n = 0; n < 2; n++) s.DrawTransformed(p[1], p[2], 3 + 0.06 * a, 1 + 0.02 * a, 0, 4, false);
        s.SetBlend(kBlendAdd, 255);
        // The upright streaks shorten by 0.5 a frame and are dropped from age 20, where their
        // length would reach 0.
        if (a < 20) {
            for (int n = 0; n < 2; n++) s.DrawStretched(p[1], p[2], 1.0, 10 - 0.5 * a, -1.5707961, 5);
        }
        s.ResetBlend();
        p[0]++;
    }
}

// Rises from 0 to 9 over frames 40 to 49, then eases in integer thirds from 28 at frame 50 to 0 at
// frame 92.
int Shake(int f)
{
    if (InFrames(f, 40, 49)) return f - 40;
    if (InFrames(f, 50, 92)) return 2 * (93 - f) / 3;
    return 0;
}

}  // namespace

// The enemy's values come first, so the sapping is the same whoever casts it.
CSpell_00696::CSpell_00696(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Sap, .branchBeforeEntries = true});
}

int CSpell_00696::Animate(int f)
{
    if (!BeginFrame(f, 100, 50)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 1) {
        LoadSpellImages({"img1/Spell/309.png", "img1/Spell/310.png", "img1/Spell/309.png", "img1/Spell/259.png",
                         "img1/Spell/005.png", "img1/Spell/311.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/00696.wav");
    }
    RunRocks(*this, f);
    RunEruptions(*this, f);
    FlashScreen(f, 20, 49, 6 * f - 120);
    SetShake(Shake(f));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
