/*
 * Defines boss 9080, whose script checks one-time HP triggers and a word switch before chance.
 * Otherwise it picks from a table chosen by whether HP is above half. The 33 % trigger also writes
 * zero into all seven debuff-resist stats, one for each of the seven debuff values in its traits.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 34, 56600, 600, 1000, 900, 3000, 172, 20, 110, 3000, 500},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/08_",
    .shadowScale = 100,
    .races = RaceBits(0, 1, 5, 7),
    .elements = {100, 100, 500, 60, 100, 200, 100, 100, 100},
    .ailments = {24, 200, 72, 72, 100, 24, 124},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{269, 3300}, {208, 3300}, {230, 3300}},
};

// Seven writes, StatDebuffResist + 0 through + 6, each set to 0.
constexpr StatWrite kNoDebuffResist[] = {
    {StatDebuffResist + 0, 0},
    {StatDebuffResist + 1, 0},
    {StatDebuffResist + 2, 0},
    {StatDebuffResist + 3, 0},
    {StatDebuffResist + 4, 0},
    {StatDebuffResist + 5, 0},
    {StatDebuffResist + 6, 0},
};

constexpr ChanceAction kUpperHalf[] = {
    {40, 660, 1},
    {60, 20015, 0},
    {80, 20036, 0},
    {100, 20066, 0},
};

// In the lower half, 661 and 20060 join the table, and the spans of 20036 and 20066 shrink from 20
// to 10 each.
constexpr ChanceAction kLowerHalf[] = {
    {40, 660, 1},
    {60, 661, 0},
    {80, 20060, 0},
    {90, 20036, 0},
    {100, 20066, 0},
};

}  // namespace

CEnemy_09080::CEnemy_09080(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9080, kRows, kTraits)
{
}

void CEnemy_09080::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (OnceBelow(10, 55)) return Use(662, kOnSelf);
    // This passes word 10, the same word the 55 % trigger above passes. Both checks share that
    // slot, so changing one word index without the other separates them.
    if (SwitchWord(10, 1, 2)) return Use(661, 0);
    if (OnceBelow(11, 33)) {
        Use(663, kOnSelf);
        // The writes come right after 663 in the same turn, and the return that follows skips the
        // tables.
        WriteStats(kNoDebuffResist);
        return;
    }
    if (IsHpAbovePercent(50)) {
        UseByChance(r, kUpperHalf);
    } else {
        UseByChance(r, kLowerHalf);
    }
}
