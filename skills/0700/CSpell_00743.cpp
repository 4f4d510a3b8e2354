// Five stats raised on the whole own side by the counter the caster has built up (state 41),
// which the cast spends: an aura over the row while two runners cross the bottom of the screen
// dropping bursts of light.
#include <initializer_list>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kRunners = {100, 109};
constexpr ParticleGroup kStreaks = {110, 499};
constexpr ParticleGroup kSparks = {500, 999};
constexpr ParticleGroup kRings = {1000, 1099};
constexpr ParticleGroup kRingMotes = {1100, 1499};
constexpr ParticleGroup kPillars = {2000, 2099};
constexpr ParticleGroup kMotes = {5000, 5499};

void RaiseFiveStats(CSpell& s)
{
    // The counter is the value of state 41 on whoever acts; with no actor it counts as 0.
    const CUnit* caster = s.Actor();
    const int S = caster ? caster->status[41].value : 0;
    const int L = s.level;
    // Each of entries 10 to 14 gets L + 11, plus L / 2 + 3 for every point of the counter: level 4
    // with a counter of 3 gives 15 + 5 * 3 = 30, and level 4 with no counter gives 15.
    for (int entry = 10; entry <= 14; entry++) s.AddEffect(entry, L + 11 + (L / 2 + 3) * S, 0, 10000);
}

void SpawnRunner(CSpell& s, int x, int heading)
{
    int32_t* p = s.SpawnParticle(kRunners);
    if (!p) return;
    p[1] = x;
    // Runners move along y = 580 pixels at 9 pixels a frame, with the words in hundredths; heading
    // is in tenths of a degree, so 1800 runs leftward, and a turn of 0 keeps the path straight.
    p[2] = 58000;
    p[3] = 900;
    p[4] = heading;
    p[5] = 0;
}

// Words 3 heading (degrees), 4 speed, 5 vertical speed, 6 scale (hundredths), 7 amount; the
// caller rolls the words of its kind of spark in that order.
int32_t* SpawnSpark(CSpell& s, int x, int y)
{
    int32_t* p = s.SpawnParticle(kSparks);
    // A null return means the spark group is full, and both callers stop their loops on it.
    if (!p) return nullptr;
    p[1] = x;
    p[2] = y;
    return p;
}

// One burst where a runner stands: a streak, forty-five sparks, a ring and a pillar.
void DropBurst(CSpell& s, int x, int y)
{
    if (int32_t* p = s.SpawnParticle(kStreaks)) {
        p[1] = x;
        p[2] = y;
        p[3] = GetRand(359);
        // The streak's length word is fixed at 30, and its amount starts at 250 and loses 2 a
        // frame.
        p[4] = 30;
        p[5] = 250;
    }
    for (int n = 0; n < 45; n++) {
        int32_t* p = SpawnSpark(s, x, y);
        if (!p) break;
        p[3] = GetRand(359);
        p[4] = GetRand(200) + 200;
        // Word 5 is a vertical speed of 0 to -60 pixels, so these sparks are flung upward before
        // it decays.
        p[5] = -GetRand(6000);
        p[6] = GetRand(3) + 1;
        p[7] = GetRand(200) + 200;
    }
    if (int32_t* p = s.SpawnParticle(kRings)) {
        p[1] = x;
        p[2] = y;
        p[3] = 500;
        p[4] = 360;
    }
    if (int32_t* p = s.SpawnParticle(kPillars)) {
        p[1] = x;
        p[2] = y;
        p[3] = 10000;
        p[4] = 1800;
    }
}

// A ring sends a mote up its column for eleven frames, and twenty sparks on its second.
void RunRings(CSpell& s)
{
    for (SkillParticle p : s.Live(kRings)) {
        s.SetBlend(kBlendAdd, p[4]);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 1000.0, p[3] / 3000.0, 0, 15);
        s.SetBlend(kBlendAdd, p[4]);
        s.DrawTransformed(p[1] / 100, p[2] / 100, p[3] / 500.0, p[3] / 500.0, 0, 16);
        s.ResetBlend();
        p[0]++;
        p[3] += 4;
        p[4] -= 8;
        const int age = p[0];
        // Age is read after the increment; each age below 12 adds one mote, placed 24 pixels
        // higher per age (264 at age 11) and 5 hundredths smaller per age.
        if (age < 12) {
            if (int32_t* m = s.SpawnParticle(kRingMotes)) {
                m[1] = p[1] + 2000 - GetRand(4000);
                m[2] = p[2] - 2400 * age + 2000 - GetRand(4000);
                m[3] = GetRand(400);
                m[4] = GetRand(359);
                m[5] = 74 - 5 * age;
                m[6] = 360;
            }
        }
        // The twenty sparks are scattered up to 30 pixels either side of the ring's centre.
        if (age == 2) {
            for (int n = 0; n < 20; n++) {
                const int x = p[1] + 3000 - GetRand(6000);
                const int y = p[2] + 3000 - GetRand(6000);
                int32_t* spark = SpawnSpark(s, x, y);
                if (!spark) break;
                spark[3] = GetRand(359);
                spark[4] = GetRand(100) + 100;
                spark[5] = -2000 - GetRand(2400);
                spark[6] = GetRand(5) + 2;
                spark[7] = GetRand(200) + 200;
            }
        }
    }
}

}  // namespace

CSpell_00743::CSpell_00743(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseFiveStats});
}

// The counter a party member built is spent; an enemy keeps its own.
void CSpell_00743::OnImpact()
{
    CUnit* caster = Actor();
    // Without a caster or a battle nothing changes; an actorSlot at or past kFirstEnemySlot marks
    // an enemy actor.
    if (!caster || !battle || battle->actorSlot >= kFirstEnemySlot) return;
    // Both words of state 41 are cleared together.
    caster->status[41].aux = 0;
    caster->status[41].value = 0;
}

int CSpell_00743::Animate(int f)
{
    if (!BeginFrame(f, 90, 40)) return kAnimateDone;
    const int ty = GetTargetScreenY();
    DarkenScreen(f, 160);
    if (f == 0) {
        const struct {
            int slot;
            const char* path;
        } pictures[] = {{0, "img1/Spell/163.png"},  {1, "img1/Spell/005.png"},  {4, "img1/Spell/043.png"},
                        {5, "img2/Spell/370.png"},  {7, "img1/Spell/151.png"},  {11, "img1/Spell/022.png"},
                        {12, "img1/Spell/030.png"}, {13, "img1/Spell/039.png"}, {14, "img1/Spell/032.png"},
                        {15, "img1/Spell/151.png"}, {16, "img1/Spell/030.png"}};
        for (const auto& p : pictures) LoadSpellImage(p.slot, p.path);
        LoadSpellSound(0, "bgm3/SE/Spell/00743.wav");
    }
    // The aura brightens by 8 a frame until frame 79, then drops by 16 a frame from 255 at frame
    // 80.
    AddSprite(f < 80 ? 8 * f : 255 - 16 * (f - 80), 400, 800, 2 + 0.04 * f, 3.1415922, 5);

    double w = 0.30;
    // The wheel width steps through 0.30, 0.35, 0.40 and 0.45 as frames 13, 25 and 37 pass; these
    // are the same frames on which the ripples and flashes restart.
    for (int from : {13, 25, 37}) {
        if (f >= from) w += 0.05;
    }
    SetBlend(kBlendAdd, 360 - 4 * f);
    DrawTransformed(400, ty, 3 * w, w, Degrees(4 * f), 7);
    DrawTransformed(400, ty, 5 * w, 1.66 * w, Degrees(3 * f), 7);
    if (InFrames(f, 13, 49)) {
        // Within each twelve-frame cycle k runs from 0 to 11: the ripple grows to 36 by 12 while
        // its amount falls from 200 to 68.
        const int k = (f - 13) % 12;
        SetBlend(kBlendAdd, 200 - 12 * k);
        DrawTransformed(400, ty, 3 * (k + 1), k + 1, 0, 1);
    }
    ResetBlend();

    if (f <= 49) {
        for (int n = 0; n < 2; n++) {
            int32_t* p = SpawnParticle(kMotes);
            if (!p) break;
            // These motes keep thousandths rather than hundredths; x lands between 100 and 700
            // pixels.
            p[1] = (GetRand(600) + 100) * 1000;
            p[2] = (ty + GetRand(80) - 70) * 1000;
            p[3] = GetRand(600) + 2400;
            p[4] = GetRand(10000) + 1600;
            p[5] = GetRand(1500) + 1000;
            p[7] = GetRand(3599);
            p[8] = GetRand(400) - 200;
            p[9] = GetRand(200) + 255;
        }
    }
    UpdateRisingMotes(*this, kMotes, 104, 4);

    // The runners are never drawn; they cross from both sides and drop a burst every twelve frames.
    if (f == 1) {
        // The two runners start at -40 and 840 pixels and head toward each other at 9 pixels a
        // frame.
        SpawnRunner(*this, -4000, 0);
        SpawnRunner(*this, 84000, 1800);
    }
    for (SkillParticle p : Live(kRunners)) {
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        p[4] += p[5];
        // Bursts fall at ages 12, 24 and 36; at age 40, word 0 is written back to 0.
        if (p[0] % 12 == 0) DropBurst(*this, p[1], p[2]);
        if (p[0] >= 40) p[0] = 0;
    }
    for (SkillParticle p : Live(kStreaks)) {
        SetBlend(kBlendAdd, p[5]);
        DrawTransformed(p[1] / 100, p[2] / 100, p[4] / 50.0, p[4] / 150.0, Degrees(p[3]), 12);
        SetBlend(kBlendAdd, p[5] / 2);
        DrawTransformed(p[1] / 100, p[2] / 100, p[4] / 100.0, p[4] / 300.0, Degrees(p[3]), 11);
        ResetBlend();
        p[0]++;
        p[5] -= 2;
    }
    for (SkillParticle p : Live(kSparks)) {
        SetBlend(kBlendAdd, p[7]);
        // Drawing twice at one spot doubles the additive light.
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 14);
        DrawRotated(p[1] / 100, p[2] / 100, p[6] / 100.0, 0, 14);
        ResetBlend();
        p[0]++;
        // Unlike the runners' headings, these headings are in whole degrees.
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[2] += p[5];
        // Each frame, the speed keeps 100/104 of itself and the vertical speed keeps 100/112.
        p[4] = p[4] * 100 / 104;
        p[5] = p[5] * 100 / 112;
        p[7] -= 6;
    }
    // The pillars' two scales are whole quotients.
    for (SkillParticle p : Live(kPillars)) {
        SetBlend(kBlendAdd, 255);
        // The width stays at 10000/100 = 100; the height, 1800/100 = 18, shrinks by 100/106 a
        // frame to 1698 and then 1601, which is drawn as 16 both times.
        DrawStretched(p[1] / 100, p[2] / 100, p[3] / 100, p[4] / 100, 1.5707961, 0);
        ResetBlend();
        p[0]++;
        p[4] = p[4] * 100 / 106;
    }
    RunRings(*this);
    for (SkillParticle p : Live(kRingMotes)) {
        SetBlend(kBlendAdd, p[6]);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 16);
        DrawRotated(p[1] / 100, p[2] / 100, p[5] / 150.0, 0, 13);
        ResetBlend();
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[4]), p[3]);
        // An amount of 360 that loses 13 a frame drops below zero on its 28th frame.
        p[3] = p[3] * 100 / 115;
        p[6] -= 13;
    }
    // Each of the three flashes lasts ten frames, starting at 50 and losing 6 a frame.
    for (int start : {13, 25, 37}) FlashScreen(f, start, start + 9, 50 - 6 * (f - start));
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
