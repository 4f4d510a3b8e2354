/*
 * Builds corridor enemy 3010, which uses a fixed self skill on odd turns and a chance table on
 * even ones.
 */
#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    138, 124, 160, 84, 40, 68, 4, 98, 70, 60,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 75,
    .races = RaceBits(3, 6),
    .elements = {80, 60, 125, 175, 100, 100, 100, 100, 100},
    .ailments = {120, 60, 30, 30, 0, 0, 0},
    .debuffs = {0, 100, 0, 100, 0, 0, 0},
};

// This table is read only on even turns; cutoffs 40, 70 and 100 give 10000 40, 20009 30 and 20040
// 30 of the rolls.
constexpr ChanceAction kEvenTurn[] = {
    {40, 10000, 0},
    {70, 20009, 0},
    {100, 20040, 0},
};

}  // namespace

CEnemy_03010::CEnemy_03010(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3010, kRow, kTraits)
{
}

void CEnemy_03010::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    // Turn 1 is odd, so 20071 always comes first, and the roll r goes unused on that turn.
    if (turn % 2 == 1) {
        UseOnSelf(20071);
    } else {
        UseByChance(r, kEvenTurn);
    }
}
