/*
 * Enemy 232 has a three-row stat table and a traits block that the constructor passes to
 * CFieldEnemy, plus a two-way random turn script. Every row in its table is tagged kTierUpTo,
 * whereas most neighbouring tables tag their later rows kTierOnly.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 53, 4580, 1200, 2400, 144, 2400, 170, 20, 100, 380, 84},
    {kTierUpTo, 2, 60, 6680, 1400, 4800, 144, 4800, 180, 20, 100, 440, 99},
    {kTierUpTo, 10, 153, 52000, 19600, 36000, 1440, 36000, 450, 24, 100, 468, 90},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 66,
    .races = RaceBits(4, 11),
    .elements = {300, 66, 100, 100, 200, 100, 66, 100, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{224, 120}, {517, 500}, {540, 400}, {564, 400}},
};

}  // namespace

CEnemy_00232::CEnemy_00232(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 232, kRows, kTraits)
{
}

void CEnemy_00232::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw of 49 or less uses 20097, and 50 or above uses 20042. Both go through UseOnPick with
    // 0 as the second argument.
    if (r <= 49) {
        UseOnPick(20097, 0);
    } else {
        UseOnPick(20042, 0);
    }
}
