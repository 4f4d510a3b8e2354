/*
 * Boss 9355 has one stat row and a four-row cumulative chance table. It draws r and advances its
 * turn count before each pick, and the count never steers its choice.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 142, 1190000, 32000, 188000, 10000, 78000, 480, 2, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/05_",
    .shadowScale = 100,
    .races = RaceBits(8),
    .elements = {500, 66, 100, 100, 200, 80, 100, 100, 100},
    .ailments = {100, 100, 0, 100, 0, 100, 200},
    .debuffs = {100, 0, 40, 0, 0, 50, 50},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {40, 20042, 3},
    {75, 20097, 3},
    {90, 20063, 0},
    {100, 20095, 0},
};

}  // namespace

CEnemy_09355::CEnemy_09355(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9355, kRows, kTraits)
{
}

void CEnemy_09355::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // r = 80 passes the 40 and 75 bounds and stops at 90, using 20063 at mode 0.
    UseByChance(r, kTable);
}
