// A care for the whole own side: each ally it reaches is healed by a share of its max HP that
// grows with the level, each of five ailments is cured on an even draw made as the spell is
// built (so one cast cures the same ones on everyone), and on another even draw every debuff on
// the field is wiped, foes' included. Two rings of light turn about the target under rising
// motes and thin columns.
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "party/CUnit.h"
#include "skills/0800/PartySpells0800.h"

namespace {

// Each group is an inclusive range of particle slots, disjoint from the others; when SpawnParticle
// returns null, the spawns below skip that particle.
constexpr ParticleGroup kLowerRing = {500, 999};
constexpr ParticleGroup kLowerSparkles = {1000, 1999};
constexpr ParticleGroup kUpperRing = {2500, 2999};
constexpr ParticleGroup kUpperSparkles = {3000, 3999};
constexpr ParticleGroup kColumns = {4000, 4199};
constexpr ParticleGroup kMotes = {4200, 4499};  // positions in thousandths of a pixel

constexpr int kCurable[] = {0, 1, 2, 4, 5};  // poison, paralysis, heaviness, fear, silence

void DrawCures(CSpell& s)
{
    for (const int entry : kCurable) {
        // GetRand(1) yields 0 or 1, so each entry passes with one chance in two, and the chance
        // that a cast cures none of the five is 1 in 32.
        if (GetRand(1) == 1) {
            s.effects[entry].amount = -1;
            s.effects[entry].chance += 10000;
        }
    }
}

void SpawnSparkle(CSpell& s, const ParticleGroup& group, int f, int px, int py)
{
    // Sparkle positions are in hundredths of a pixel, the unit the ring passes in; GetRand(12) - 6
    // jitters them by -6..6.
    int32_t* p = s.SpawnParticle(group);
    if (!p) return;
    p[1] = px + GetRand(12) - 6;
    p[2] = py + GetRand(12) - 6;
    p[3] = GetRand(359);
    p[4] = GetRand(400) + 100;
    // The starting size grows with the frame: at f = 20 it is 500..1200, drawn at p[5] / 4000.
    p[5] = GetRand(700) + 10 * f + 300;
    p[6] = GetRand(8) + 2;
    p[7] = GetRand(359);
    p[8] = GetRand(150) + 100;
    p[9] = 4 - GetRand(8);
}

void SpawnRing(CSpell& s, const ParticleGroup& group, int dy, int turn)
{
    // Ten particles 36 degrees apart (-2, 34, ... 322) start on a 20-pixel radius, offset dy from
    // the target.
    for (int k = 0; k < 10; k++) {
        int32_t* p = s.SpawnParticle(group);
        if (!p) break;
        p[1] = s.GetTargetScreenX() * 100;
        p[2] = s.GetTargetScreenY() * 100 + dy;
        p[3] = 36 * k - 2;
        p[4] = 2000;
        p[5] = turn;
        p[6] = 100;
    }
}

void UpdateRing(CSpell& s, const ParticleGroup& ring, const ParticleGroup& sparkles, int f, int slot)
{
    for (SkillParticle p : s.Live(ring)) {
        const double angle = Degrees(p[3]);
        const int px = OrbitX(p[1], p[4], angle);
        const int py = OrbitYFlat(p[2], p[4], angle);
        // Alpha rises by 10 per frame of age and caps at 255 from age 26; with no system it stays
        // 0.
        s.SetBlend(kBlendAdd, s.system ? s.system->Min(255, 10 * p[0]) : 0);
        s.DrawRotated(px / 100, py / 100, p[6] / 1000.0, p[0] * kDegree * 8, slot);
        s.ResetBlend();
        p[0]++;
        p[3] += p[5];
        // The radius grows by 8% a frame in integer steps, 2000, 2160, 2332, ..., so the rings
        // spread outward while turning by p[5].
        p[4] = p[4] * 108 / 100;
        p[6] = p[6] * 102 / 100;
        SpawnSparkle(s, sparkles, f, px, py);
    }
}

void UpdateSparkles(CSpell& s, const ParticleGroup& group, int slot)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawSteady(p[1] / 100, p[2] / 100, p[5] / 4000.0, Degrees(p[7]), slot);
        p[0]++;
        StepAlong(p[1], p[2], Degrees(p[3]), p[4]);
        p[5] += p[6];
        p[8] -= 10;
        p[3] += p[9];
        // Speed shrinks to 100/110 each frame, so a sparkle slows sharply while its heading curves
        // by p[9].
        p[4] = p[4] * 100 / 110;
    }
    s.ResetBlend();
}

}  // namespace

CSpell_00800::CSpell_00800(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = DrawCures, .levelRule = false});
}

int CSpell_00800::Animate(int f)
{
    if (!BeginFrame(f, 70, 40)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/047.png", "img1/Spell/043.png", "img1/Spell/011.png", "img1/Spell/044.png",
                         "img1/Spell/014.png"});
        LoadSpellSound(0, "bgm1/SE/Spell/20001.wav");
    }
    const int tx = GetTargetScreenX();
    const int ty = GetTargetScreenY();
    // One mote a frame for frames 0..49, spread 70 px either side of the target and from 140 px
    // above to 60 px below it.
    if (f <= 49) {
        if (int32_t* p = SpawnParticle(kMotes)) {
            p[1] = (tx + GetRand(140) - 70) * 1000;
            p[2] = (ty + GetRand(200) - 140) * 1000;
            p[3] = GetRand(600) + 2400;
            p[4] = GetRand(2400) + 2400;
            p[5] = GetRand(1500) + 1000;
            p[6] = 0;
            p[7] = GetRand(3599);
            p[8] = GetRand(400) - 200;
            p[9] = GetRand(200) + 255;
        }
    }
    for (SkillParticle p : Live(kMotes)) {
        AddSprite(p[9], p[1] / 1000, p[2] / 1000, p[5] / 1000.0, TenthDegrees(p[7]), 3);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[3]), p[4]);
        p[4] = p[4] * 100 / 104;
        p[5] = p[5] * 100 / 110;
        p[7] = p[8];
        p[9] -= 5;
    }
    // Each ring is built on frame 1 only, the lower one turning +5 a frame and the upper -5; the
    // lower pair is drawn first.
    if (f == 1) SpawnRing(*this, kLowerRing, 2000, 5);
    UpdateRing(*this, kLowerRing, kLowerSparkles, f, 0);
    UpdateSparkles(*this, kLowerSparkles, 1);
    if (f == 1) SpawnRing(*this, kUpperRing, -2000, -5);
    UpdateRing(*this, kUpperRing, kUpperSparkles, f, 2);
    UpdateSparkles(*this, kUpperSparkles, 3);
    // A column every second frame through 50 gives at most 26, x within 140 px of the target and
    // the base at y = 300.
    if (f <= 50 && f % 2 == 0) {
        if (int32_t* p = SpawnParticle(kColumns)) {
            p[1] = (tx - GetRand(280) + 140) * 100;
            p[2] = 30000;
            p[3] = 0;
            p[4] = GetRand(80) + 60;
            p[5] = 10000;
            p[6] = GetRand(150) + 100;
        }
    }
    for (SkillParticle p : Live(kColumns)) {
        SetBlend(kBlendAdd, p[6]);
        DrawStretched(p[1] / 100, p[2] / 100, p[4] / 1000.0, p[5] / 1000.0, 0, 4);
        ResetBlend();
        p[0]++;
        p[2] += p[3];
        p[4] -= 4;
        p[5] += p[4] * 100 / 94;
        // The width falls by 4 a frame while feeding the height; once it is negative the age is
        // zeroed, so a width of 60 lasts 16 updates.
        if (p[4] < 0) p[0] = 0;
    }
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}

void CSpell_00800::OnImpact()
{
    if (!battle) return;
    // One draw per cast: either every unit's debuffs are wiped or none are.
    const int wipe = GetRand(1);
    for (int slot = 0; slot < kBattleSlots; slot++) {
        CUnit* unit = battle->GetUnit(slot);
        if (!unit) continue;  // a change pending on an empty slot has no max HP to scale by
        int64_t& pending = battle->pendingHp[slot];
        // Only slots with a nonzero pending change are rewritten, and the value is replaced rather
        // than added to: level 5 and max HP 1000 give -(1000 × 20 / 100) = -200.
        if (pending != 0) pending = -(unit->stats[StatMaxHp] * (2 * level + 10) / 100);
        if (wipe != 1) continue;
        // Entries 10..16 below zero are cleared to {0, 0}; positive ones are kept.
        for (int entry = 10; entry <= 16; entry++) {
            if (unit->status[entry].value < 0) unit->status[entry] = {0, 0};
        }
    }
}
