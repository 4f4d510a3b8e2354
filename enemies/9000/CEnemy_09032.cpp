/*
 * Defines boss 9032, whose script alternates by turn parity. Odd turns, starting with turn 1, draw
 * from a two-row table, and even turns always use 20015 on target 0.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 12, 7000, 300, 480, 200, 480, 180, 20, 150, 366, 244},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/03_",
    .shadowScale = 50,
    .races = RaceBits(0, 5, 6),
    .elements = {100, 100, 160, 160, 160, 80, 80, 80, 100},
    .ailments = {200, 60, 20, 20, 100, 60, 100},
    .debuffs = {0, 0, 24, 0, 48, 48, 0},
    .drops = {{522, 10000}, {241, 3300}, {229, 3300}},
};

// Spans of 60 and 40. Only the second row carries a fourth value.
constexpr ChanceAction kOddTurn[] = {
    {60, 20030, 0},
    {100, 20031, 0, 3},
};

}  // namespace

CEnemy_09032::CEnemy_09032(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9032, kRows, kTraits)
{
}

void CEnemy_09032::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) {
        UseByChance(r, kOddTurn);
    } else {
        Use(20015, 0);
    }
}
