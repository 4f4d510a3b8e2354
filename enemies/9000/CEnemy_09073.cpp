#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 30, 25600, 100, 5000, 620, 900, 160, 0, 200, 632, 366},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 50,
    .races = RaceBits(5, 8),
    .elements = {100, 100, 50, 500, 100, 100, 100, 150, 100},
    .ailments = {160, 60, 0, 100, 60, 0, 200},
    .debuffs = {0, 0, 0, 100, 100, 0, 0},
    .drops = {{545, 10000}, {546, 6600}, {231, 10000}, {232, 2500}, {219, 5000}},
};

// Odd turns, turns 2, 6, 10 ..., turns 4, 8, 12 ...
constexpr int kCycle[3] = {20017, 20066, 20031};

}  // namespace

CEnemy_09073::CEnemy_09073(CBattleManager* battle, int slot, int tier)
    : CElementStone(battle, slot, tier, 9073, kRows, kTraits)
{
}

void CEnemy_09073::ChooseAction()
{
    DrawChance();
    UseByStoneCycle(AdvanceTurn(), kCycle);
}
