/*
 * Area boss 8170 rolls one eight-row table each turn, with no HP or turn condition ahead of it.
 */
#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 71, 322880, 1980, 3200, 8200, 24000, 280, 1, 160, 10800, 2666},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 100,
    .races = RaceBits(4, 9),
    .elements = {100, 100, 50, 50, 100, 250, 1000, 100, 100},
    .ailments = {100, 100, 100, 48, 100, 24, 200},
    .debuffs = {50, 50, 0, 50, 50, 50, 50},
    .drops = {{287, 800}, {510, 2500}, {519, 5000}},
};

// Steps of 14 for the first six rows, then 8 and 8; 20116 and 20041 carry extras of 2 and 10, and
// 20138 targets itself.
constexpr ChanceAction kTable[] = {
    {14, 20023, 0},
    {28, 20116, 0, 2},
    {42, 20108, 1},
    {56, 20022, 1},
    {70, 20041, 0, 10},
    {84, 20102, 1},
    {92, 20062, 0},
    {100, 20138, kOnSelf},
};

}  // namespace

CEnemy_08170::CEnemy_08170(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8170, kRows, kTraits)
{
}

void CEnemy_08170::ChooseAction()
{
    // The draw is taken before AdvanceTurn, as in the other area bosses.
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}
