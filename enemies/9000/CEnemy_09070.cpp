#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 22, 18980, 100, 100, 500, 3600, 150, 0, 200, 480, 288},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/05_",
    .shadowScale = 50,
    .races = RaceBits(5, 8),
    .elements = {500, 50, 100, 100, 100, 100, 100, 150, 100},
    .ailments = {60, 60, 0, 200, 60, 0, 200},
    .debuffs = {100, 0, 0, 0, 100, 0, 0},
    .drops = {{539, 10000}, {540, 6600}, {225, 10000}, {226, 2500}, {207, 5000}},
};

// Odd turns, turns 2, 6, 10 ..., turns 4, 8, 12 ...
constexpr int kCycle[3] = {20011, 20063, 20068};

}  // namespace

CEnemy_09070::CEnemy_09070(CBattleManager* battle, int slot, int tier)
    : CElementStone(battle, slot, tier, 9070, kRows, kTraits)
{
}

void CEnemy_09070::ChooseAction()
{
    DrawChance();
    UseByStoneCycle(AdvanceTurn(), kCycle);
}
