/*
 * Defines boss 9041 with flat resistances and a fixed script. Each turn it draws a chance and
 * advances its turn, then uses 20028 on target 0 regardless of either result.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 16, 8880, 450, 200, 40, 200, 280, 20, 100, 288, 288},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 30,
    .races = RaceBits(0, 8),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {50, 50, 50, 50, 50, 50, 50},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{571, 10000}, {572, 2000}, {523, 5000}, {211, 2500}},
};

}  // namespace

CEnemy_09041::CEnemy_09041(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9041, kRows, kTraits)
{
}

void CEnemy_09041::ChooseAction()
{
    // Both results are discarded. The calls only keep the per-turn order shared with the other
    // scripts.
    DrawChance();
    AdvanceTurn();
    Use(20028, 0);
}
