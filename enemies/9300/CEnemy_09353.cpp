/*
 * Boss 9353 draws r and advances its turn count each turn; from turn 4 on, even turns use 20158,
 * and all other turns pick from kTable.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 156, 3960000, 14000, 154000, 14000, 240000, 2500, 0, 200, 188000, 48000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/00_",
    .shadowScale = 100,
    .races = RaceBits(8, 11, 12),
    .elements = {100, 60, 100, 60, 200, 200, 200, 200, 100},
    .ailments = {100, 100, 100, 0, 100, 20, 200},
    .debuffs = {60, 66, 40, 66, 0, 50, 50},
    .drops = {{317, 10000}},
};

constexpr ChanceAction kTable[] = {
    {12, 20105, 0},
    {24, 20063, 0},
    {36, 20065, 0},
    {48, 20067, 0},
    {60, 20101, 0},
    {72, 20043, 0},
    {84, 20041, 0, 4},
    {100, 20031, 0, 12},
};

}  // namespace

CEnemy_09353::CEnemy_09353(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9353, kRows, kTraits)
{
}

void CEnemy_09353::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // t = 2 still goes to the table, while t = 4, 6 and 8 do not. r is drawn before this test, so
    // every turn spends one draw.
    if (t >= 4 && t % 2 == 0) return Use(20158, 0);
    UseByChance(r, kTable);
}
