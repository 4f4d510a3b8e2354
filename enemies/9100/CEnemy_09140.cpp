/*
 * Defines 9140, which alternates by turn count. On odd turns it uses 20138 on itself with a third
 * argument of 100, and on even turns it uses 20115.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 56, 400000, 100, 100, 2220, 10000, 128, 0, 200, 12000, 3200},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/14_",
    .shadowScale = 100,
    .races = RaceBits(2),
    .elements = {100, 100, 100, 100, 500, 100, 50, 50, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 128},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{274, 3000}, {16, 3000}, {238, 6600}},
};

}  // namespace

CEnemy_09140::CEnemy_09140(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9140, kRows, kTraits)
{
}

void CEnemy_09140::ChooseAction()
{
    DrawChance();
    const int t = AdvanceTurn();
    // Turn 1 is odd, so 20138 comes first, and the draw taken above never affects the choice.
    if (t % 2 == 1) return Use(20138, kOnSelf, 100);
    Use(20115, 0);
}
