/*
 * Defines boss 9030 from one stat row and a trait set. Its script draws a chance, advances the
 * turn, and picks one of four actions on target 1 from a table of rising bounds. A second
 * constructor takes an enemy number and a single row, so another enemy can reuse these traits and
 * this script with its own numbers.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 32, 40240, 1320, 600, 1320, 600, 172, 8, 124, 480, 240},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/03_",
    .shadowScale = 80,
    .races = RaceBits(3, 11),
    .elements = {66, 66, 200, 500, 100, 100, 100, 80, 100},
    .ailments = {72, 100, 0, 100, 24, 100, 1000},
    .debuffs = {100, 25, 100, 50, 100, 25, 25},
    .drops = {{552, 10000}, {215, 5000}},
};

// Bounds climb 20, 40, 60, 100, so the four actions get spans of 20, 20, 20 and 40.
constexpr ChanceAction kTable[] = {
    {20, 20015, 1},
    {40, 20017, 1},
    {60, 20019, 1},
    {100, 20027, 1},
};

}  // namespace

CEnemy_09030::CEnemy_09030(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9030, kRows, kTraits)
{
}

CEnemy_09030::CEnemy_09030(CBattleManager* battle, int slot, int tier, int number, const FieldEnemyRow& row)
    : CBossEnemy(battle, slot, tier, number, &row, 1, kTraits)
{
}

void CEnemy_09030::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}
