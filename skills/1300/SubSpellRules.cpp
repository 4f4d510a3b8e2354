// The record rule and the particle rules shared by the sub-spells.
#include "Kit.h"
#include "party/CUnit.h"
#include "skills/1300/SubSpells1300.h"

namespace {

struct SubSpellRow {
    int id;
    int baseCost;
    int targetKind;
    int element;
    int attack;
    int magic;
    int mind;
    int defenceWeight;  // 1311's falls with the level, below
    int mindWeight;
    int basePower;
    int accuracyBonus;
    int actionValue;
};

constexpr SubSpellRow kSubSpellRows[] = {
    {1300, 4, kTargetOne, kElementPhysical, 120, 0, 0, 50, 0, 120, 0, 5000},
    {1301, 3, kTargetSelf, kElementPhysical, 0, 0, 0, 0, 0, 0, 10000, 3000},
    {1310, 3, kTargetOne, kElementWind, 110, 0, 0, 50, 0, 150, 20, 6600},
    {1311, 4, kTargetOne, kElementNature, 120, 0, 0, 0, 0, 120, 0, 5400},
    {1320, 4, kTargetRowCut, kElementPhysical, 80, 0, 0, 50, 0, 140, 12, 3600},
    {1321, 4, kTargetOne, kElementFire, 154, 0, 0, 50, 0, 154, -12, 5000},
    {1330, 4, kTargetRow, kElementWind, 0, 120, 0, 0, 50, 112, 0, 4800},
    {1331, 3, kTargetOne, kElementMystic, 0, 140, 0, 0, 50, 140, 15, 5400},
};

constexpr ParticleBurst kImpactBurst = {
    {500, 999},
    RandDown(100, 200),
    RandDown(60, 200),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
};

constexpr ParticleBurst kRisingImpactBurst = {
    {500, 999},
    RandDown(80, 160),
    RandDown(40, 160),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Fixed(0), Fixed(0), Fixed(0)},
};

}  // namespace

const ParticleGroup kImpactBurstGroup = {500, 999};

void FillSubSpellRecord(CSpell& spell, int id, int level, CBattleManager* battle)
{
    spell.BindToBattle(battle, id, level, CSpell::CatalogueName(id));
    for (const SubSpellRow& row : kSubSpellRows) {
        if (row.id != id) continue;
        spell.cost = spell.ActorCostSurcharge() + row.baseCost;
        spell.targetKind = row.targetKind;
        spell.elements[row.element] = 1;
        spell.attackCoef = row.attack;
        spell.magicCoef = row.magic;
        // From level 2 on the actor's defence adds to 1300's offence.
        spell.defenceCoef = id == 1300 ? 10 * (level - 1) : 0;
        spell.mindCoef = row.mind;
        // The target's defence counts less as 1311 grows.
        spell.defenceWeight = id == 1311 ? 28 - 3 * level : row.defenceWeight;
        spell.mindWeight = row.mindWeight;
        spell.power = row.basePower;
        spell.accuracyBonus = row.accuracyBonus;
        spell.actionValue = row.actionValue;
        spell.RaisePowerByLevel();
        return;
    }
}

void SpawnImpactBurst(CSpell& s, int count)
{
    s.SpawnParticles(kImpactBurst, count, s.GetTargetScreenX() * 100, s.GetTargetScreenY() * 100);
}

void SpawnRisingImpactBurst(CSpell& s, int count)
{
    s.SpawnParticles(kRisingImpactBurst, count, s.GetTargetScreenX() * 100, s.GetTargetScreenY() * 100);
}

void UpdateImpactBurst(CSpell& s, int imageSlot, int alphaStep)
{
    for (SkillParticle p : s.Live(kImpactBurstGroup)) {
        s.SetBlend(kBlendAdd, p[7]);
        s.DrawRotated(p[1] / 100, p[2] / 100, p[6] / 1000.0, 0, imageSlot);
        p[0]++;
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        // The speed takes the decayed scale, not a decay of its own.
        p[3] = p[6] * 100 / 105;
        p[4] += p[5];
        p[6] = p[6] * 100 / 105;
        p[7] += alphaStep;
    }
}

void SpawnStreaks(CSpell& s, const ParticleGroup& group, const StreakRolls& r, int count, int x, int y)
{
    const ParticleBurst burst = {
        group, Fixed(0), Fixed(0), {r.xScale, r.growth, r.yScale, r.shrink, r.angle, r.alpha, Fixed(0)}, 1,
    };
    s.SpawnParticles(burst, count, x, y);
}

void UpdateStreaks(CSpell& s, const ParticleGroup& group, int imageSlot)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[8]);
        s.DrawStretched(p[1], p[2], p[3] / 1000.0, p[5] / 1000.0, Degrees(p[7]), imageSlot);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        p[8] -= 14;
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
}
