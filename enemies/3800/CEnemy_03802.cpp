/*
 * Enemy 3802 splits each turn's roll into four equal parts, one of which uses kOnSelf.
 */
#include "enemies/3800/EndlessEnemies3800.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    770, 88, 70, 102, 70, 74, 0, 110, 100, 100,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(1, 5, 11, 12),
    .elements = {75, 75, 200, 100, 100, 1000, 75, 75, 100},
    .ailments = {200, 60, 0, 60, 200, 0, 1000},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
};

// Each row covers 25 points; the third has kOnSelf in place of a plain number, and the fourth
// carries 1.
constexpr ChanceAction kActions[] = {
    {25, 20157, 0},
    {50, 20156, 0},
    {75, 20169, kOnSelf},
    {100, 20092, 1},
};

}  // namespace

CEnemy_03802::CEnemy_03802(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3802, kRow, kTraits)
{
}

void CEnemy_03802::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}
