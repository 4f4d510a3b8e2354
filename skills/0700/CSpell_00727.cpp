// Nether over the whole foe side carrying all seven ailments: seals turn under a halo, risers
// climb from below the screen trailing motes, and embers and motes drift up from the target. A
// caster in special state 38 strikes with attack instead of magic.
#include "Kit.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

constexpr ParticleGroup kRisingMotes = {0, 199};
constexpr ParticleGroup kRisers = {200, 299};  // 3 heading (tenths), 4 speed, 5 scale (hundredths), 6 turn
constexpr ParticleGroup kTrail = {300, 999};
constexpr ParticleGroup kEmbers = {1000, 1499};  // 3, 4 x and y speed, 5 scale, 7 amount, 8 angle, 9 faint

void AttackUnderState38(CSpell& s)
{
    CUnit* caster = s.Actor();
    if (!caster || caster->status[38].value < 1) return;
    SetCoefficients(s, 140, 0, 0, 50);
}

// Entries 0 to 6 each get their own amount added, and all share one chance that replaces theirs:
// 50 at level 1, rising by 4 a level.
void CarryEveryAilment(CSpell& s)
{
    const int chance = 4 * s.level + 46;
    const int amounts[7] = {8000, 2000, 8000, 100, 8000, 8000, 100};
    for (int entry = 0; entry <= 6; entry++) {
        s.effects[entry].amount += amounts[entry];
        s.effects[entry].chance = chance;
    }
}

}  // namespace

CSpell_00727::CSpell_00727(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = AttackUnderState38, .lateEntries = CarryEveryAilment});
}

int CSpell_00727::Animate(int f)
{
    if (!BeginFrame(f, 90, 45)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/245.png", "img1/Spell/282.png", "img1/Spell/139.png", "img1/Spell/271.png",
                         "img1/Spell/140.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00727.wav");
    }
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    // The halo brightens by 5 a frame to 295 at frame 59, then steps to 300 and fades by 5 a
    // frame.
    AddSprite(f >= 60 ? 600 - 5 * f : 5 * f, tx, ty - 40, 0.01 * f + 1, 3.1415922, 4);
    // The seals rise to 392 by frame 49, drop to 255 at frame 50 and fade out near frame 71.
    const int seal = f >= 50 ? 855 - 12 * f : 8 * f;
    const double outer = 0.08 * f + 3;
    SetBlend(kBlendAlpha, seal);
    // A height of one third of the width lays the seal flat as an ellipse.
    DrawTransformed(400, ty + 24, outer, outer / 3, Degrees(3 * f), 1);
    const double inner = 0.006 * f + 1.2;
    SetBlend(kBlendAdd, seal);
    DrawTransformed(400, ty, inner, inner / 3, Degrees(3 * f), 2);
    // The upper picture peaks at 348 on frame 29, then falls from 300 to nothing at frame 60.
    // Drawing it twice doubles its brightness.
    SetBlend(kBlendAlpha, f >= 30 ? 600 - 10 * f : 12 * f);
    DrawTransformed(400, ty - 60, 1.2, 1.2, Degrees(3 * f), 1);
    DrawTransformed(400, ty - 60, 1.2, 1.2, Degrees(3 * f), 1);
    ResetBlend();
    if (f <= 30 && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kRisers)) {
            p[1] = GetRand(800) * 100;
            p[2] = 70000;
            p[4] = GetRand(400) + 400;
            p[5] = GetRand(40) + 20;
            // A riser begins on one side of heading 2700 and turns toward the other side. It
            // either starts at 2460 to 2700 and gains 5 to 15 a frame, or starts at 2700 to 2940
            // and loses as much.
            if (GetRand(1) != 0) {
                p[3] = 2700 - GetRand(240);
                p[6] = GetRand(10) + 5;
            } else {
                p[3] = GetRand(240) + 2700;
                p[6] = -GetRand(10) - 5;
            }
        }
    }
    for (SkillParticle p : Live(kRisers)) {
        AddSprite(255, p[1] / 100, p[2] / 100, p[5] / 100.0, 0, 3);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[3] += p[6];
        // Speed grows by 3 and then by 10% each frame: 400 becomes 443, then 490.
        p[4] = (p[4] + 3) * 110 / 100;
        if (p[0] % 2 == 0) {
            if (int32_t* m = SpawnParticle(kTrail)) {
                m[1] = p[1];
                m[2] = p[2];
                m[3] = GetRand(800) + 400;
                m[4] = GetRand(3599);
                m[5] = 32 - GetRand(64);
                // The trail amount follows the spell's frame, not the riser's age, so at frame 0
                // it ranges from -190 to 10.
                m[6] = 12 * f + GetRand(200) - 190;
                m[7] = GetRand(120) + 200;
            }
        }
    }
    UpdateFadingSparks(*this, kTrail, 3, true);
    if (f <= 29) {
        if (int32_t* p = SpawnParticle(kEmbers)) {
            p[1] = 40000;
            // Embers start at the field's middle x, 50 pixels above the target.
            p[2] = ty * 100 - 5000;
            p[3] = 200 - GetRand(400);
            p[4] = -GetRand(200);
            p[5] = GetRand(20) + 20;
            p[7] = GetRand(40);
            p[8] = GetRand(359);
            p[9] = GetRand(1) == 1 ? 0 : 1;
        }
    }
    for (SkillParticle p : Live(kEmbers)) {
        SetBlend(kBlendAdd, p[9] == 0 ? p[7] : p[7] * 2 / 3);
        DrawSteady(p[1] / 100, p[2] / 100, p[5] / 100.0, Degrees(p[8]), 0);
        ResetBlend();
        p[0]++;
        p[1] += p[3];
        p[2] += p[4];
        p[4] -= 16;
        // The amount climbs by 2 a frame until age 20, then falls by 2 a frame. A start of 30
        // peaks at 68, which a faint ember draws at 45.
        p[7] += p[0] < 20 ? 2 : -2;
    }
    if (f <= 39) {
        if (int32_t* p = SpawnParticle(kRisingMotes)) {
            // These motes keep positions in thousandths of a pixel, not hundredths.
            p[1] = (tx + GetRand(140) - 70) * 1000;
            p[2] = (ty + GetRand(200) - 140) * 1000;
            RollDriftingMote(p, Rand(2400, 2400), Rand(300, 500));
        }
    }
    UpdateDriftingMotes(*this, kRisingMotes, 3, 102);
    ShakeScreen(f, 0, 49, 10);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
