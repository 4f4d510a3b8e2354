/*
 * Defines boss 9004, a single stat row with flat resistances and a fixed script. Each turn it
 * draws a chance and advances its turn count, ignores both results, and uses 10000 on target 0.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 10, 2880, 220, 100, 170, 100, 256, 20, 100, 188, 188},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/02_",
    .shadowScale = 30,
    .races = RaceBits(0, 8),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {50, 50, 50, 50, 50, 50, 50},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{571, 10000}, {523, 3300}, {218, 3300}},
};

}  // namespace

CEnemy_09004::CEnemy_09004(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9004, kRows, kTraits)
{
}

void CEnemy_09004::ChooseAction()
{
    // The draw is taken even though unused, which keeps the same call order as the other scripts.
    DrawChance();
    AdvanceTurn();
    Use(10000, 0);
}
