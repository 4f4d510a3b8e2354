// The record rule and the particle rules shared by the sub-spells.
#include "Kit.h"
#include "party/CUnit.h"
#include "skills/1300/SubSpells1300.h"

namespace {

// One bit per element index, so a row's elements field can carry several, as 1498's does with
// four.
constexpr int E(int element) { return 1 << element; }
constexpr int kFire = E(kElementFire);
constexpr int kCold = E(kElementCold);
constexpr int kWind = E(kElementWind);
constexpr int kNature = E(kElementNature);
constexpr int kMystic = E(kElementMystic);
constexpr int kSpirit = E(kElementSpirit);
constexpr int kDark = E(kElementDark);
constexpr int kPhysical = E(kElementPhysical);

// Cost = surcharge + baseCost + costPerLevel x L; action value = actionValue + actionStep x (L /
// actionEvery), so a value that rises every level has actionEvery 1 and one that rises only at
// the top level has actionEvery 5.
struct SubSpellRow {
    int id;
    int baseCost;
    int costPerLevel;
    int targetKind;
    int elements;  // bits by element index
    int attack;
    int magic;
    int mind;
    int defenceWeight;  // 1311's falls with the level, below
    int mindWeight;
    int basePower;
    int accuracyBonus;
    int actionValue;
    int actionStep;
    // Divides the level, so it must never be 0; every row holds 1 or 5.
    int actionEvery;
};

// Searched in order by id. For example, 1341 at level 5 gets action value 3600 + 1200 x (5 / 5) =
// 4800, but at level 4 only 3600; 1391 at level 3 gets 2400 + 600 x 3 = 4200.
constexpr SubSpellRow kSubSpellRows[] = {
    {1300, 4, 0, kTargetOne, kPhysical, 120, 0, 0, 50, 0, 120, 0, 5000, 0, 1},
    {1301, 3, 0, kTargetSelf, kPhysical, 0, 0, 0, 0, 0, 0, 10000, 3000, 0, 1},
    {1310, 3, 0, kTargetOne, kWind, 110, 0, 0, 50, 0, 150, 20, 6600, 0, 1},
    {1311, 4, 0, kTargetOne, kNature, 120, 0, 0, 0, 0, 120, 0, 5400, 0, 1},
    {1320, 4, 0, kTargetRowCut, kPhysical, 80, 0, 0, 50, 0, 140, 12, 3600, 0, 1},
    {1321, 4, 0, kTargetOne, kFire, 154, 0, 0, 50, 0, 154, -12, 5000, 0, 1},
    {1330, 4, 0, kTargetRow, kWind, 0, 120, 0, 0, 50, 112, 0, 4800, 0, 1},
    {1331, 3, 0, kTargetOne, kMystic, 0, 140, 0, 0, 50, 140, 15, 5400, 0, 1},
    {1340, 5, 0, kTargetOneAlly, kSpirit, -36, -36, 0, 0, 0, 100, 10000, 5000, 0, 1},
    {1341, 5, 0, kTargetOneAlly, kSpirit, 0, 0, 0, 0, 0, 0, 10000, 3600, 1200, 5},
    {1350, 4, 0, kTargetOneAlly, kFire, 0, 0, 0, 0, 0, 0, 10000, 5000, 0, 1},
    {1351, 4, 0, kTargetOneAlly, kCold, 0, 0, 0, 0, 0, 0, 10000, 5000, 0, 1},
    {1360, 5, 0, kTargetRow, kDark, 0, 100, 0, 0, 50, 140, 0, 4400, 0, 1},
    {1361, 5, 0, kTargetRow, kDark, 0, 100, 0, 0, 50, 140, 0, 4400, 0, 1},
    {1362, 5, 0, kTargetRow, kDark, 0, 100, 0, 0, 50, 140, 0, 4400, 0, 1},
    {1370, 4, 0, kTargetRow, kNature, 0, 100, 0, 0, 50, 140, 0, 5000, 0, 1},
    {1371, 4, 0, kTargetRow, kWind, 0, 100, 0, 0, 50, 140, 0, 5000, 0, 1},
    {1372, 4, 0, kTargetRow, kCold, 0, 100, 0, 0, 50, 140, 0, 5000, 0, 1},
    {1373, 4, 0, kTargetRow, kDark, 0, 100, 0, 0, 50, 140, 0, 5000, 0, 1},
    {1380, 11, -1, kTargetAllAllies, kMystic, 0, 0, 0, 0, 0, 0, 10000, 3300, 0, 1},
    {1381, 2, 0, kTargetOneAlly, kMystic, 0, 0, 0, 0, 0, 0, 10000, 6600, 0, 1},
    {1390, 3, 0, kTargetOneAlly, kNature, 0, 0, 0, 0, 0, 0, 10000, 7000, 0, 1},
    {1391, 10, -1, kTargetOneAlly, kNature, 0, 0, 0, 0, 0, 0, 10000, 2400, 600, 1},
    {1392, 4, 0, kTargetOneAlly, kFire, 0, 0, 0, 0, 0, 0, 10000, 5000, 0, 1},
    {1420, 4, 0, kTargetEveryone, kSpirit, 0, 0, 0, 0, 0, 0, 10000, 7500, 0, 1},
    {1421, 4, 0, kTargetEveryone, kDark, 0, 0, 0, 0, 0, 0, 10000, 7500, 0, 1},
    {1440, 5, 0, kTargetOne, kNature, 130, 0, 0, 50, 0, 130, 30, 6000, 0, 1},
    {1441, 6, 0, kTargetRow, kCold, 155, 0, 0, 50, 0, 115, -6, 5200, 0, 1},
    {1442, 4, 0, kTargetSelf, kSpirit, 0, 0, 0, 0, 0, 0, 10000, 6600, 0, 1},
    {1450, 10, 0, kTargetAllFoes, kCold, 0, 120, 0, 0, 50, 170, 50, 2750, 0, 1},
    {1451, 11, 0, kTargetAllFoes, kDark, 0, 155, 0, 0, 50, 155, 10, 1000, 0, 1},
    {1452, 4, 0, kTargetSelf, kSpirit, 0, 0, 0, 0, 0, 0, 10000, 6600, 0, 1},
    {1470, 3, 0, kTargetOneAlly, kFire, 0, 0, 0, 0, 0, 0, 10000, 5500, 500, 1},
    {1471, 3, 0, kTargetOneAlly, kCold, 0, 0, 0, 0, 0, 0, 10000, 5500, 500, 1},
    {1472, 3, 0, kTargetOneAlly, kWind, 0, 0, 0, 0, 0, 0, 10000, 5500, 500, 1},
    {1473, 3, 0, kTargetOneAlly, kNature, 0, 0, 0, 0, 0, 0, 10000, 5500, 500, 1},
    {1480, 5, 0, kTargetOne, kDark, 80, 0, 0, 50, 0, 300, 44, 5000, 0, 1},
    {1481, 3, 0, kTargetSelf, kWind, 0, 0, 0, 0, 0, 0, 10000, 7700, 0, 1},
    {1485, 7, 0, kTargetRow, kWind, 154, 0, 0, 50, 0, 154, -15, 4500, 0, 1},
    {1486, 12, 0, kTargetAllFoes, kMystic, 0, 140, 0, 0, 50, 200, 30, 600, 0, 1},
    {1487, 8, 0, kTargetOne, kSpirit, 140, 140, 0, 0, 25, 140, 128, 5750, 0, 1},
    {1488, 16, 0, kTargetAllFoes, kDark, 80, 80, 0, 50, 0, 240, -20, 2400, 0, 1},
    {1489, 5, 0, kTargetSelf, kNature, -18, -18, 0, 0, 0, 100, 10000, 5000, 0, 1},
    {1490, 5, 0, kTargetOne, kDark, 0, 90, 0, 0, 50, 200, 10000, 1000, 0, 1},
    {1495, 6, 0, kTargetOne, kSpirit, 142, 0, 0, 50, 0, 170, 20, 6000, 0, 1},
    {1496, 13, 0, kTargetAllFoes, kSpirit, 0, 188, 0, 0, 50, 188, 0, 1660, 0, 1},
    {1497, 10, 0, kTargetAllAllies, kSpirit, 0, 0, 0, 0, 0, 0, 100000, 5000, 0, 1},
    {1498, 12, 0, kTargetAllFoes, kFire | kCold | kWind | kNature, 150, 150, 0, 18, 18, 156, 50, 2400, 0, 1},
};

// The effect entries a sub-spell hands out, written after the actor's abilities: each of the
// amount, the aux and the chance is kept, set or added to, by perLevel x L + value. A row applies
// from minLevel on.
enum EntryOp { kKeep, kSet, kAdd };
// One operation on one word of an effect entry; op holds an EntryOp as an int.
struct EntryOperand {
    int op;
    int perLevel;
    int value;
};
// Keep's perLevel and value are ignored, since ApplyOperand changes the word only for kSet or
// kAdd.
constexpr EntryOperand Keep() { return {kKeep, 0, 0}; }
constexpr EntryOperand Set(int perLevel, int value) { return {kSet, perLevel, value}; }
constexpr EntryOperand Add(int perLevel, int value) { return {kAdd, perLevel, value}; }

// index picks the entry in spell.effects; one id may have many rows, each naming its own entry.
struct SubSpellEntryRow {
    int id;
    int index;
    int minLevel;
    EntryOperand amount;
    EntryOperand aux;
    EntryOperand chance;
};

// Rows are applied top to bottom wherever the id matches and the spell has reached minLevel. 1341
// at level 3 sets the amounts of entries 0, 4, 1 and 5 to -1 and adds 10000 to their chances, and
// entry 2 joins at level 4. 1392 at level 2 adds 3 x 2 + 21 = 27 to entry 22's amount, sets its
// aux to 1 and its chance to 10000.
constexpr SubSpellEntryRow kSubSpellEntryRows[] = {
    {1341, 0, 1, Set(0, -1), Keep(), Add(0, 10000)},
    {1341, 4, 1, Set(0, -1), Keep(), Add(0, 10000)},
    {1341, 1, 2, Set(0, -1), Keep(), Add(0, 10000)},
    {1341, 5, 3, Set(0, -1), Keep(), Add(0, 10000)},
    {1341, 2, 4, Set(0, -1), Keep(), Add(0, 10000)},
    {1350, 10, 1, Add(2, 22), Keep(), Add(0, 10000)},
    {1350, 12, 1, Add(2, 22), Keep(), Add(0, 10000)},
    {1351, 11, 1, Add(2, 22), Keep(), Add(0, 10000)},
    {1351, 13, 1, Add(2, 22), Keep(), Add(0, 10000)},
    {1360, 10, 1, Add(-2, -10), Keep(), Add(0, 100)},
    {1361, 12, 1, Add(-2, -10), Keep(), Add(0, 100)},
    {1362, 11, 1, Add(-2, -10), Keep(), Add(0, 100)},
    {1362, 13, 1, Add(-2, -10), Keep(), Add(0, 100)},
    {1370, 0, 1, Add(0, 8000), Keep(), Add(2, 98)},
    {1371, 1, 1, Add(0, 3000), Keep(), Add(2, 98)},
    {1372, 2, 1, Add(0, 10000), Keep(), Add(2, 98)},
    {1373, 6, 1, Add(0, 10000), Keep(), Add(2, 38)},
    {1381, 40, 1, Add(0, 100), Keep(), Set(0, 10000)},
    {1392, 22, 1, Add(3, 21), Set(0, 1), Set(0, 10000)},
    {1442, 10, 1, Set(2, 28), Keep(), Add(0, 10000)},
    {1442, 11, 1, Set(2, -32), Keep(), Add(0, 10000)},
    {1442, 13, 1, Set(2, -32), Keep(), Add(0, 10000)},
    {1452, 12, 1, Set(2, 28), Keep(), Add(0, 10000)},
    {1452, 11, 1, Set(2, -32), Keep(), Add(0, 10000)},
    {1452, 13, 1, Set(2, -32), Keep(), Add(0, 10000)},
    {1470, 82, 1, Add(0, 100), Keep(), Set(0, 10000)},
    {1471, 83, 1, Add(0, 100), Keep(), Set(0, 10000)},
    {1472, 84, 1, Add(0, 100), Keep(), Set(0, 10000)},
    {1473, 85, 1, Add(0, 100), Keep(), Set(0, 10000)},
    {1480, 6, 1, Add(0, 10000), Keep(), Add(5, 35)},
    {1480, 11, 1, Set(-2, -14), Keep(), Add(0, 100)},
    {1481, 14, 1, Add(1, 15), Keep(), Set(0, 10000)},
    // 1488's chances replace whatever the actor's abilities made of them.
    {1488, 0, 1, Add(0, 8000), Keep(), Set(4, 56)},
    {1488, 1, 1, Add(0, 4800), Keep(), Set(4, 29)},
    {1488, 2, 1, Add(0, 1200), Keep(), Set(4, 46)},
    {1488, 3, 1, Add(0, 100), Keep(), Set(4, 46)},
    {1488, 4, 1, Add(0, 16000), Keep(), Set(4, 76)},
    {1488, 5, 1, Add(0, 8000), Keep(), Set(4, 46)},
    {1488, 6, 1, Add(0, 100), Keep(), Set(4, 76)},
    {1497, 10, 1, Set(1, 11), Keep(), Add(0, 10000)},
    {1497, 11, 1, Set(1, 11), Keep(), Add(0, 10000)},
    {1497, 12, 1, Set(1, 11), Keep(), Add(0, 10000)},
    {1497, 13, 1, Set(1, 11), Keep(), Add(0, 10000)},
    {1497, 14, 1, Set(1, 11), Keep(), Add(0, 10000)},
};

// Both ops use perLevel x level + value: Set(-2, -14) at level 3 writes -20, and Add(2, 22) at
// level 4 adds 30; kKeep passes both tests untouched.
void ApplyOperand(int32_t& word, const EntryOperand& o, int level)
{
    const int v = o.perLevel * level + o.value;
    if (o.op == kSet) word = v;
    if (o.op == kAdd) word += v;
}

// The rolls fill words 3 to 9: speed, heading in tenths of a degree, turn, scale in thousandths
// and amount, matching what UpdateImpactBurst reads.
constexpr ParticleBurst kImpactBurst = {
    {500, 999},
    RandDown(100, 200),
    RandDown(60, 200),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Rand(200, 120), Fixed(0), Fixed(0)},
};

// Same words and group, but each spark's amount starts at 0, so it brightens only when
// UpdateImpactBurst gets a positive alphaStep.
constexpr ParticleBurst kRisingImpactBurst = {
    {500, 999},
    RandDown(80, 160),
    RandDown(40, 160),
    {Rand(1200, 3600), Rand(0, 3599), RandDown(32, 64), Rand(50, 400), Fixed(0), Fixed(0), Fixed(0)},
};

}  // namespace

// Must equal the literal {500, 999} in both bursts above, or the update would walk records the
// spawns never fill.
const ParticleGroup kImpactBurstGroup = {500, 999};

void FillSubSpellRecord(CSpell& spell, int id, int level, CBattleManager* battle)
{
    // Binding happens before the search, so even an id with no row is bound and named.
    spell.BindToBattle(battle, id, level, CSpell::CatalogueName(id));
    for (const SubSpellRow& row : kSubSpellRows) {
        if (row.id != id) continue;
        // The actor's surcharge stacks on the row: 1380 at level 3 costs surcharge + 11 - 3.
        spell.cost = spell.ActorCostSurcharge() + row.baseCost + row.costPerLevel * level;
        spell.targetKind = row.targetKind;
        for (int e = 0; e < kElementCount; e++) {
            // Only sets flags for the row's bits; flags that are already set are never cleared
            // here.
            if (row.elements & E(e)) spell.elements[e] = 1;
        }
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
        // Integer division makes the step count only at whole multiples of actionEvery.
        spell.actionValue = row.actionValue + row.actionStep * (level / row.actionEvery);
        spell.RaisePowerByLevel();
        // Stops at the first matching row, so a later row with the same id would never be read.
        return;
    }
}

// Reads spell.id and spell.level, so it must run after FillSubSpellRecord has bound them.
void ApplySubSpellEntries(CSpell& spell)
{
    for (const SubSpellEntryRow& row : kSubSpellEntryRows) {
        if (row.id != spell.id || spell.level < row.minLevel) continue;
        SkillEffectEntry& e = spell.effects[row.index];
        ApplyOperand(e.amount, row.amount, spell.level);
        ApplyOperand(e.aux, row.aux, spell.level);
        ApplyOperand(e.chance, row.chance, spell.level);
    }
}

void SpawnImpactBurst(CSpell& s, int count)
{
    // The origin is the target's screen point in hundredths of a pixel, matching the divide by 100
    // in UpdateImpactBurst.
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
        // The heading is in tenths of a degree and turns by word 5 every frame.
        StepAlong(p[1], p[2], TenthDegrees(p[4]), p[3]);
        // The speed takes the decayed scale, not a decay of its own.
        p[3] = p[6] * 100 / 105;
        p[4] += p[5];
        // The speed above and this scale both come from the old scale, so they stay equal: 400
        // gives 380 for each, then 361.
        p[6] = p[6] * 100 / 105;
        // With the default step of -5, an amount of 200 reaches 0 after 40 frames; nothing here
        // frees the record.
        p[7] += alphaStep;
    }
}

void SpawnStreaks(CSpell& s, const ParticleGroup& group, const StreakRolls& r, int count, int x, int y)
{
    // Spawn offsets are 0, so every streak starts exactly at x, y in whole pixels; the six rolls
    // fill words 3 to 8.
    const ParticleBurst burst = {
        group, Fixed(0), Fixed(0), {r.xScale, r.growth, r.yScale, r.shrink, r.angle, r.alpha, Fixed(0)}, 1,
    };
    s.SpawnParticles(burst, count, x, y);
}

void UpdateStreaks(CSpell& s, const ParticleGroup& group, int imageSlot)
{
    for (SkillParticle p : s.Live(group)) {
        s.SetBlend(kBlendAdd, p[8]);
        // The place is used as it stands in whole pixels; both scales are in thousandths.
        s.DrawStretched(p[1], p[2], p[3] / 1000.0, p[5] / 1000.0, Degrees(p[7]), imageSlot);
        p[0]++;
        p[3] += p[4];
        p[5] += p[6];
        // The amount falls 14 a frame, so 255 is freed on the 19th update at -11, after its last
        // draw.
        p[8] -= 14;
        if (p[5] < 0 || p[8] < 0) p[0] = 0;
    }
}
