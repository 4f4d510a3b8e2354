/*
 * Area boss 8150 has one stat row and four drops, and each turn picks one of seven skills from a
 * single table.
 */
#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 64, 178000, 5000, 4500, 4340, 4500, 192, 1, 120, 7000, 1888},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 100,
    .races = RaceBits(7, 10),
    .elements = {1000, 33, 100, 100, 60, 100, 100, 100, 100},
    .ailments = {10, 77, 0, 66, 88, 99, 100},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{279, 500}, {575, 3300}, {540, 5000}, {570, 5000}},
};

// Steps of 14, 14, 14, 14, 14, 15 and 15, all on mode 0; 20095 alone carries an extra 4.
constexpr ChanceAction kTable[] = {
    {14, 20058, 0},
    {28, 20046, 0},
    {42, 20095, 0, 4},
    {56, 20086, 0},
    {70, 20026, 0},
    {85, 20028, 0},
    {100, 20042, 0},
};

}  // namespace

CEnemy_08150::CEnemy_08150(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8150, kRows, kTraits)
{
}

void CEnemy_08150::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // No HP or turn test comes before the table, so every turn rolls it.
    UseByChance(r, kTable);
}
