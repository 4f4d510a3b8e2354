/*
 * Defines 9181, a companion with no EXP, money or drops. Its whole turn is one draw from a
 * five-line table with bounds spaced 20 apart.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 82, 154000, 5500, 5600, 5500, 5600, 200, 0, 144, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/18_",
    .shadowScale = 100,
    .races = RaceBits(8, 12),
    .elements = {100, 50, 100, 100, 100, 100, 50, 500, 100},
    .ailments = {0, 50, 50, 50, 0, 0, 80},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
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

CEnemy_09181::CEnemy_09181(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9181, kRows, kTraits)
{
}

void CEnemy_09181::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // A draw of 50 lands above 40 and below 60, so it picks 20060.
    UseByChance(r, kTable);
}
