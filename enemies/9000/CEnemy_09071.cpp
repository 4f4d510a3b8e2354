#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 26, 22200, 100, 4000, 550, 400, 155, 0, 200, 566, 312},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 50,
    .races = RaceBits(5, 8),
    .elements = {50, 500, 100, 100, 100, 100, 100, 150, 100},
    .ailments = {60, 60, 100, 100, 60, 0, 200},
    .debuffs = {0, 100, 0, 0, 100, 0, 0},
    .drops = {{541, 10000}, {542, 6600}, {227, 10000}, {228, 2500}, {211, 5000}},
};

// Odd turns, turns 2, 6, 10 ..., turns 4, 8, 12 ...
constexpr int kCycle[3] = {20013, 20064, 20069};

}  // namespace

CEnemy_09071::CEnemy_09071(CBattleManager* battle, int slot, int tier)
    : CElementStone(battle, slot, tier, 9071, kRows, kTraits)
{
}

void CEnemy_09071::ChooseAction()
{
    DrawChance();
    UseByStoneCycle(AdvanceTurn(), kCycle);
}
