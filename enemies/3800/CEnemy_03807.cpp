/*
 * Corridor enemy 3807 hands fixed stats and traits to CEndlessEnemy, and each turn picks one of
 * four skills by the chance value from OpenTurn.
 */
#include "enemies/3800/EndlessEnemies3800.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    1400, 114, 88, 118, 156, 92, 8, 124, 1720, 1000,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(1, 3, 11),
    .elements = {66, 66, 200, 500, 100, 100, 100, 80, 100},
    .ailments = {72, 100, 0, 100, 24, 100, 1000},
    .debuffs = {100, 25, 100, 50, 100, 25, 25},
};

// The bounds rise in steps of 20, 20, 20 and 40, all on mode 1, so 20027 has the widest step.
constexpr ChanceAction kActions[] = {
    {20, 20015, 1},
    {40, 20017, 1},
    {60, 20019, 1},
    {100, 20027, 1},
};

}  // namespace

CEnemy_03807::CEnemy_03807(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3807, kRow, kTraits)
{
}

void CEnemy_03807::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}
