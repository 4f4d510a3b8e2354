#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 118, 2008200, 14800, 50000, 15800, 92000, 2000, 32, 100, 88000, 28800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9040, loaded by the constructor
    .shadowScale = 50,
    .races = RaceBits(0, 5, 6),
    .elements = {66, 200, 200, 200, 140, 100, 100, 66, 100},
    .ailments = {0, 200, 20, 40, 0, 0, 80},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {},
};

constexpr ChanceAction kEvenTurns[] = {
    {20, 20015, 0},
    {40, 10000, 0},
    {70, 20036, 0},
    {100, 20028, 0},
};

}  // namespace

CEnemy_09303::CEnemy_09303(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9303, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/04_", 9040);
}

void CEnemy_09303::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) return Use(20044, 0, 20);
    UseByChance(r, kEvenTurns);
}
