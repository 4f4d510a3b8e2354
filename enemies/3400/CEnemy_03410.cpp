/*
 * Builds enemy 3410 from constant stats and traits. Each turn it rolls the value from OpenTurn
 * against a three-row table.
 */
#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    180, 122, 36, 8, 36, 52, 4, 94, 135, 65,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 90,
    .races = RaceBits(1, 3),
    .elements = {60, 100, 100, 500, 150, 150, 150, 60, 100},
    .ailments = {128, 128, 0, 64, 64, 0, 88},
    .debuffs = {64, 0, 0, 0, 0, 0, 0},
};

// Every row carries a fourth value (70, 20 and 20), and the spans are about a fifth, a fifth and
// three fifths.
constexpr ChanceAction kActions[] = {
    {20, 20000, 0, 70},
    {40, 20047, 0, 20},
    {100, 20049, 0, 20},
};

}  // namespace

CEnemy_03410::CEnemy_03410(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3410, kRow, kTraits)
{
}

void CEnemy_03410::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}
