/*
 * Builds corridor enemy 3011 and spends each turn's OpenTurn roll on a three-row chance table.
 */
#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    90, 60, 60, 84, 150, 200, 16, 144, 40, 80,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(0, 3),
    .elements = {60, 84, 100, 200, 100, 100, 100, 80, 100},
    .ailments = {200, 200, 0, 0, 0, 0, 0},
    .debuffs = {50, 50, 50, 50, 0, 0, 0},
};

// The cutoffs 33, 66 and 100 split the rolls nearly evenly: 33, 33 and 34 for 10000, 20072 and
// 20073.
constexpr ChanceAction kActions[] = {
    {33, 10000, 0},
    {66, 20072, 0},
    {100, 20073, 0},
};

}  // namespace

CEnemy_03011::CEnemy_03011(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3011, kRow, kTraits)
{
}

void CEnemy_03011::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}
