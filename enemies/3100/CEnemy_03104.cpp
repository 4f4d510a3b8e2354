/*
 * Builds corridor enemy 3104 and spends each turn's OpenTurn roll on a three-row chance table.
 */
#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    90, 42, 76, 92, 164, 112, 12, 144, 43, 88,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(0, 3),
    .elements = {66, 80, 120, 180, 120, 120, 100, 80, 100},
    .ailments = {20, 20, 20, 20, 20, 50, 20},
    .debuffs = {10, 10, 10, 10, 10, 10, 10},
};

// The gaps between cutoffs give 10000 20, 20004 55 and 20005 25 of the rolls; both later rows
// carry third value 1.
constexpr ChanceAction kActions[] = {
    {20, 10000, 0},
    {75, 20004, 1},
    {100, 20005, 1},
};

}  // namespace

CEnemy_03104::CEnemy_03104(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3104, kRow, kTraits)
{
}

void CEnemy_03104::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}
