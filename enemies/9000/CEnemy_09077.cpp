/*
 * Defines enemy 9077, one of the units that 9076's summon places. It yields no EXP, money or
 * drops, and each turn it picks one of two actions on target 3 by chance.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

// The second row, marked kTierOnly for tier 2, gives far larger numbers, such as 600000 HP against
// 4800.
constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 25, 4800, 624, 1800, 100, 600, 112, 10, 100, 0, 0},
    {kTierOnly, 2, 170, 600000, 37600, 30000, 100, 5000, 300, 10, 125, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 40,
    .races = RaceBits(0, 8),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {100, 100, 0, 100, 100, 100, 80},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {},
};

// Spans of 66 and 34, both on target 3.
constexpr ChanceAction kTable[] = {
    {66, 10000, 3},
    {100, 20042, 3},
};

}  // namespace

CEnemy_09077::CEnemy_09077(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9077, kRows, kTraits)
{
}

void CEnemy_09077::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}
