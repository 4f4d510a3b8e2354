// A physical blow of magic on one foe: blades fly in from far off at points round the target
// and burst into sparks and shards where they land. It strikes harder, and leaves the caster's
// gauge higher, with roster characters 12 and 35 in the party.
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

// One group of strikes: roots where a blade lands, the blades, their sparks and shards.
struct StrikeGroup {
    ParticleGroup roots;   // 1, 2 the landing point
    ParticleGroup blades;  // 3 distance, 4 angle (degrees), 5 distance step, 6 size
    ParticleGroup sparks;  // 3 width, 4 its step, 5 height (thousandths), 6 its step, 7 angle, 8 amount
    ParticleGroup shards;
    int bladeSlot, sparkSlot, shardSlot;
    double bladeWidthDiv, bladeHeightDiv;
    bool wide;  // group 1: roots scattered over the field, blades from the sides
};

constexpr StrikeGroup kGroups[2] = {
    {{5000, 5099}, {5100, 5199}, {5200, 5999}, {6000, 6999}, 4, 5, 7, 60.0, 30.0, true},
    {{0, 99}, {100, 199}, {200, 999}, {1000, 1999}, 0, 1, 3, 50.0, 75.0, false},
};

constexpr ShardLook ShardsOf(const StrikeGroup& g)
{
    return {.blend = kBlendAdd, .slot = g.shardSlot, .slowDen = 120, .fade = 15};
}

// The weight a roster character brings: 2 in the front row, 1 in reserve.
int PartyWeight(const CBattleManager& battle, int character)
{
    int weight = 0;
    for (int slot = 0; slot < kPartySlots; slot++) {
        const CUnit* unit = battle.GetUnit(slot);
        if (unit && unit->unitId == character) weight += slot < kFrontSlots ? 2 : 1;
    }
    return weight;
}

void AddPartyBonus(CSpell& s)
{
    if (!s.battle) return;
    int w12 = PartyWeight(*s.battle, 12);
    int w35 = PartyWeight(*s.battle, 35);
    // Ability 174 lets a reserve member count as if it stood in front.
    if (s.battle->GetAbilityLevel(s.battle->actorSlot, 174) >= 1) {
        if (w12 == 1) w12 = 2;
        if (w35 == 1) w35 = 2;
    }
    if (w12 >= 1) {
        s.magicCoef += 50 * w12;
        s.actionValue += 500 * w12;
    }
    if (w35 >= 1) {
        s.power += 50 * w35;
        s.actionValue += 500 * w35;
    }
}

void RunStrikeGroup(CSpell& s, const StrikeGroup& g, int f)
{
    const int tx = s.GetTargetScreenX();
    const int ty = s.GetTargetScreenY();
    const bool spawns = g.wide ? InFrames(f, 20, 59) && f % 5 == 0 : f <= 39 && f % 6 == 0;
    if (spawns) {
        if (int32_t* p = s.SpawnParticle(g.roots)) {
            if (g.wide) {
                p[1] = (GetRand(600) + 100) * 100;
                p[2] = (ty + 50 - GetRand(160)) * 100;
            } else {
                p[1] = (tx + 100 - GetRand(200)) * 100;
                p[2] = (ty + 70 - GetRand(200)) * 100;
            }
        }
    }
    for (SkillParticle p : s.Live(g.roots)) {
        const int x = p[1] / 100;
        const int y = p[2] / 100;
        if (p[0] > 9) {
            if (g.wide) {
                s.AddSprite(220 - 10 * p[0], x, y, 2.0, 0, 6);
                s.AddSprite(300 - 10 * p[0], x, y, 0.1 * (p[0] - 10) + 2, 0, 8);
            } else {
                s.AddSprite(220 - 10 * p[0], x, y, 2.0, 0, 2);
            }
        }
        if (p[0] == 1) {
            if (int32_t* b = s.SpawnParticle(g.blades)) {
                b[1] = p[1];
                b[2] = p[2];
                b[3] = 200000;
                if (g.wide) {
                    b[4] = GetRand(50) - 25;
                    if (GetRand(1) == 1) b[4] += 180;
                } else {
                    b[4] = GetRand(359);
                }
                b[5] = -20000;
                b[6] = 100;
            }
        }
        if (p[0] == 10) {
            for (int n = 0; n < 30; n++) {
                int32_t* k = s.SpawnParticle(g.sparks);
                if (!k) break;
                k[1] = p[1];
                k[2] = p[2];
                k[3] = GetRand(400) + 50;
                k[4] = GetRand(10) + 2;
                k[5] = GetRand(1200) + 300;
                k[6] = -GetRand(30) - 60;
                k[7] = GetRand(359);
                k[8] = GetRand(200) + 400;
            }
            SpawnShards(s, g.shards, 12, p[1], p[2], Rand(2000, 4000), Rand(5, 50));
        }
        p[0]++;
    }
    // A blade passes through its landing point and flies on.
    for (SkillParticle p : s.Live(g.blades)) {
        const double angle = Degrees(p[4]);
        const int px = static_cast<int>(p[1] + std::cos(angle) * p[3]);
        const int py = static_cast<int>(p[2] + std::sin(angle) * p[3]);
        s.SetBlend(kBlendAdd, 255);
        s.DrawStretched(px / 100, py / 100, p[6] / g.bladeWidthDiv, p[6] / g.bladeHeightDiv, angle, g.bladeSlot);
        s.ResetBlend();
        p[0]++;
        p[3] += p[5];
    }
    UpdateShards(s, g.shards, ShardsOf(g));
    for (SkillParticle p : s.Live(g.sparks)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawStretched(p[1] / 100, p[2] / 100, p[3] / 1000.0, p[5] / 1000.0, Degrees(p[7]), g.sparkSlot);
        s.ResetBlend();
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= 14;
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
}

}  // namespace

CSpell_00717::CSpell_00717(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = AddPartyBonus});
}

int CSpell_00717::Animate(int f)
{
    if (!BeginFrame(f, 96, 64)) return kAnimateDone;
    DarkenScreen(f, 160);
    if (f == 0) {
        LoadSpellImages({"img1/Spell/142.png", "img1/Spell/094.png", "img1/Spell/009.png", "img1/Spell/002.png",
                         "img1/Spell/165.png", "img1/Spell/055.png", "img1/Spell/039.png", "img1/Spell/061.png",
                         "img1/Spell/062.png"});
        LoadSpellSound(0, "bgm2/SE/Spell/00717.wav");
    }
    for (const StrikeGroup& g : kGroups) RunStrikeGroup(*this, g, f);
    FlashScreen(f, 60, 79, 150 - 7 * (f - 60));
    ShakeScreen(f, 10, 71, 12);
    PlaySoundAt(f, 1);
    return ImpactReached(f);
}
