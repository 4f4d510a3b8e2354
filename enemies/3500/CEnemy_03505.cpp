/*
 * Enemy 3505 is defined by fixed stat and trait tables plus a ChooseAction that rolls once per
 * turn against a three-row action table.
 */
#include "enemies/3500/EndlessEnemies3500.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    198, 144, 46, 72, 158, 90, 12, 112, 100, 100,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 60,
    .races = RaceBits(0, 5),
    .elements = {100, 100, 100, 66, 100, 50, 500, 100, 100},
    .ailments = {150, 25, 25, 0, 0, 0, 75},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
};

// The first column climbs to 100, so the three rows take 33, 33 and 34 points of the roll.
constexpr ChanceAction kActions[] = {
    {33, 20171, 0},
    {66, 20098, 0},
    {100, 20149, 0},
};

}  // namespace

CEnemy_03505::CEnemy_03505(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3505, kRow, kTraits)
{
}

void CEnemy_03505::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}
