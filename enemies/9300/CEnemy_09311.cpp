#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 132, 1180000, 6400, 56000, 15600, 56000, 550, 0, 144, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9181, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(8, 9, 12),
    .elements = {100, 50, 100, 100, 100, 100, 50, 500, 100},
    .ailments = {0, 50, 50, 50, 0, 0, 200},
    .debuffs = {100, 100, 66, 100, 100, 100, 100},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {20, 20058, 0},
    {40, 20059, 0},
    {60, 20060, 0},
    {80, 20061, 0},
    {100, 20062, 0},
};

}  // namespace

CEnemy_09311::CEnemy_09311(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9311, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/18_", 9181);
}

void CEnemy_09311::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Word 50 holds how many of the three still stand, itself included; left alone it rages.
    aiScratch[50] = CountHeld({13, 15, 16});
    if (aiScratch[50] == 1) return Use(20034, 0);
    UseByChance(r, kTable);
}
