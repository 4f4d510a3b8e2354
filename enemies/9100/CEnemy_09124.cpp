/*
 * Defines 9124, whose turn depends only on the count from AdvanceTurn. From turn 16 on it always
 * uses 10071 on itself.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 120, 240000, 9200, 20000, 9200, 20000, 288, 8, 128, 100, 100},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/12_",
    .shadowScale = 50,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 100},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{298, 10000}, {17, 10000}},
};

}  // namespace

CEnemy_09124::CEnemy_09124(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9124, kRows, kTraits)
{
}

void CEnemy_09124::ChooseAction()
{
    DrawChance();
    const int t = AdvanceTurn();
    // For t = 9, 9 % 5 is 4, so it uses 10060 on itself. For t = 10 it uses 20124, and for t = 11
    // it uses 20125.
    if (t >= 16) return Use(10071, kOnSelf);
    if (t % 5 == 4) return Use(10060, kOnSelf);
    if (t % 5 == 0) return Use(20124, 0);
    Use(20125, 0);
}
