#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 124, 2224000, 20000, 60000, 10000, 60000, 600, 0, 108, 96800, 24800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9075, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(3, 9),
    .elements = {66, 100, 140, 300, 180, 100, 100, 80, 100},
    .ailments = {100, 100, 0, 50, 66, 0, 128},
    .debuffs = {25, 0, 100, 0, 100, 60, 60},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {30, 10000, 0},
    {50, 20047, 0},
    {70, 20076, 0},
    {85, 20061, 0},
    {100, 20049, 0},
};

}  // namespace

CEnemy_09306::CEnemy_09306(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9306, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/07_", 9075);
}

void CEnemy_09306::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Fills its empty slots with its brood at the start and every fifth turn.
    if (t == 1 || t % 5 == 0) return Use(20128, kOnSelf, 2);
    UseByChance(r, kTable);
}
