#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 26, 22200, 100, 1200, 550, 1200, 155, 0, 200, 566, 312},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 50,
    .races = RaceBits(5, 8),
    .elements = {100, 100, 500, 50, 100, 100, 100, 150, 100},
    .ailments = {60, 160, 0, 100, 60, 0, 200},
    .debuffs = {0, 0, 0, 0, 200, 0, 0},
    .drops = {{544, 6600}, {229, 10000}, {230, 2500}, {223, 5000}},
};

// Odd turns, turns 2, 6, 10 ..., turns 4, 8, 12 ...
constexpr int kCycle[3] = {20015, 20067, 20036};

}  // namespace

CEnemy_09072::CEnemy_09072(CBattleManager* battle, int slot, int tier)
    : CElementStone(battle, slot, tier, 9072, kRows, kTraits)
{
}

void CEnemy_09072::ChooseAction()
{
    DrawChance();
    UseByStoneCycle(AdvanceTurn(), kCycle);
}
