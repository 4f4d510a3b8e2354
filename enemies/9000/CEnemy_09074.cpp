#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 30, 25600, 100, 800, 660, 4000, 200, 0, 200, 632, 366},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 50,
    .races = RaceBits(5, 8),
    .elements = {100, 100, 100, 100, 500, 100, 100, 50, 100},
    .ailments = {60, 60, 0, 100, 160, 0, 200},
    .debuffs = {0, 0, 1000, 0, 100, 0, 0},
    .drops = {{547, 10000}, {548, 6600}, {233, 10000}, {234, 2500}, {215, 5000}},
};

// Odd turns, turns 2, 6, 10 ..., turns 4, 8, 12 ...
constexpr int kCycle[3] = {20019, 20065, 20070};

}  // namespace

CEnemy_09074::CEnemy_09074(CBattleManager* battle, int slot, int tier)
    : CElementStone(battle, slot, tier, 9074, kRows, kTraits)
{
}

void CEnemy_09074::ChooseAction()
{
    DrawChance();
    UseByStoneCycle(AdvanceTurn(), kCycle);
}
