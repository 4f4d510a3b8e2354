/*
 * Enemy 3506 is built from fixed stat and trait tables and a turn routine that splits each roll
 * evenly between two actions.
 */
#include "enemies/3500/EndlessEnemies3500.h"

namespace {

// Constants in an anonymous namespace have internal linkage, so each enemy file can reuse the
// names kRow, kTraits and kActions without clashing.
constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    256, 120, 14, 80, 14, 76, 4, 98, 75, 375,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 70,
    .races = RaceBits(6, 12),
    .elements = {100, 50, 200, 100, 100, 50, 200, 100, 100},
    .ailments = {0, 50, 50, 50, 50, 50, 128},
    .debuffs = {60, 60, 60, 60, 60, 60, 60},
};

// Thresholds 50 and 100 give each row half the roll.
constexpr ChanceAction kActions[] = {
    {50, 10000, 0},
    {100, 20081, 0},
};

}  // namespace

CEnemy_03506::CEnemy_03506(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3506, kRow, kTraits)
{
}

void CEnemy_03506::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}
