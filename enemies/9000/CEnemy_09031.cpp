/*
 * Defines boss 9031. Its script checks two one-time HP triggers before anything else, and
 * otherwise picks from one of four chance tables chosen by its HP band. The draw is taken first
 * and reused by whichever table applies.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 15, 22000, 360, 64, 240, 64, 132, 2, 116, 600, 455},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/03_",
    .shadowScale = 60,
    .races = RaceBits(0, 2, 11),
    .elements = {80, 260, 80, 60, 100, 180, 180, 124, 100},
    .ailments = {0, 64, 0, 16, 80, 48, 1000},
    .debuffs = {0, 24, 24, 24, 50, 24, 24},
    .drops = {{233, 3300}, {257, 3300}, {247, 3300}},
};

constexpr ChanceAction kAbove76[] = {
    {20, 10000, 0},
    {40, 20028, 0},
    {60, 20008, 1},
    {100, 550, 3},
};

constexpr ChanceAction kAbove34[] = {
    {10, 10000, 0},
    {20, 20028, 0},
    {30, 20008, 1},
    {75, 550, 3},
    {100, 551, 1},
};

constexpr ChanceAction kAbove16[] = {
    {45, 550, 3},
    {60, 551, 1},
    {70, 553, 0},
    {80, 20029, kOnSelf},
    {90, 20028, 0},
    {100, 20008, 1},
};

constexpr ChanceAction kLow[] = {
    {40, 550, 3},
    {60, 551, 1},
    {80, 553, 0},
    {100, 20029, kOnSelf, 15},
};

}  // namespace

CEnemy_09031::CEnemy_09031(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9031, kRows, kTraits)
{
}

void CEnemy_09031::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Words 10 and 11 back the 40 % and 25 % triggers. The first that fires returns, so no table
    // is consulted that turn.
    if (OnceBelow(10, 40)) return Use(552, 1);
    if (OnceBelow(11, 25)) return Use(553, 0);
    // Bands are tested from the top down. At 50 % HP the first test fails (below 76) and the
    // second passes (not below 34), which gives kAbove34. Anything below 16 % falls through to
    // kLow.
    if (!IsHpBelowPercent(76)) {
        UseByChance(r, kAbove76);
    } else if (!IsHpBelowPercent(34)) {
        UseByChance(r, kAbove34);
    } else if (!IsHpBelowPercent(16)) {
        UseByChance(r, kAbove16);
    } else {
        UseByChance(r, kLow);
    }
}
