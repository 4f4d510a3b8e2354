/*
 * Defines boss 9075. On turn 1 and on every fifth turn it calls in helpers on itself. On all other
 * turns it picks from a five-row chance table.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 35, 54800, 1240, 1600, 800, 1600, 196, 0, 108, 2880, 400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 100,
    .races = RaceBits(3),
    .elements = {66, 100, 140, 300, 180, 100, 100, 80, 100},
    .ailments = {100, 100, 0, 50, 66, 0, 128},
    .debuffs = {0, 0, 0, 0, 60, 60, 60},
    .drops = {{275, 3300}, {212, 3300}, {554, 10000}, {546, 10000}},
};

// Spans of 30, 20, 20, 15 and 15, all on target 0.
constexpr ChanceAction kTable[] = {
    {30, 10000, 0},
    {50, 20047, 0},
    {70, 20076, 0},
    {85, 20061, 0},
    {100, 20049, 0},
};

}  // namespace

CEnemy_09075::CEnemy_09075(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9075, kRows, kTraits)
{
}

void CEnemy_09075::ChooseAction()
{
    const int r = DrawChance();
    // Summon turns run 1, 5, 10, 15 and so on. Turn 1 is listed on its own because 1 % 5 is not 0.
    const int t = AdvanceTurn();
    // Fills the empty enemy slots with 9079.
    if (t == 1 || t % 5 == 0) return Use(20128, kOnSelf);
    UseByChance(r, kTable);
}
