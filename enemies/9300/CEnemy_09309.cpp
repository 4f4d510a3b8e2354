/*
 * Rematch boss 9309 follows a fixed turn pattern. Odd turns use 20045 on itself at level 40, and
 * turns divisible by four use 20116 at level 4. Only the remaining even turns (2, 6, 10 and so on)
 * draw from kTable.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 130, 1666666, 15600, 66666, 15600, 66666, 600, 2, 100, 144000, 14444},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9160, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(9, 12),
    .elements = {500, 100, 50, 100, 100, 50, 500, 50, 100},
    .ailments = {200, 200, 0, 200, 0, 200, 200},
    .debuffs = {60, 0, 60, 0, 50, 60, 60},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {12, 20076, 0},
    {24, 20089, 1},
    {36, 20102, 1},
    {48, 20105, 0},
    {54, 20077, 0},
    {72, 20048, 0},
    {84, 20062, 0},
    {100, 20047, 0},
};

}  // namespace

CEnemy_09309::CEnemy_09309(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9309, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/16_", 9160);
}

void CEnemy_09309::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) return Use(20045, kOnSelf, 40);
    // This line is reached only on even turns. So turns 4, 8 and 12 take 20116, while turns 2, 6
    // and 10 fall through to the table.
    if (t % 4 == 0) return Use(20116, 0, 4);
    UseByChance(r, kTable);
}
