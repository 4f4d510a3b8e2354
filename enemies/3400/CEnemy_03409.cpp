/*
 * Builds enemy 3409, which spends turn 1 on either a self action or a Prepare call. On later
 * turns, FollowUpIfPrepared acts before the table gets its turn.
 */
#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    140, 96, 155, 99, 95, 110, 8, 110, 124, 154,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 56,
    .races = RaceBits(0, 8, 9),
    .elements = {150, 200, 100, 100, 60, 60, 100, 150, 100},
    .ailments = {0, 24, 0, 24, 72, 24, 24},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

constexpr ChanceAction kActions[] = {
    {35, 10000, 0},
    {70, 20016, 1},
    {100, 20028, 0},
};

}  // namespace

CEnemy_03409::CEnemy_03409(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3409, kRow, kTraits)
{
}

void CEnemy_03409::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    if (turn == 1) {
        // A roll of 49 or less takes UseOnSelf(20037), and a higher roll goes to Prepare(20038).
        if (r <= 49) {
            UseOnSelf(20037);
        } else {
            Prepare(20038);
        }
        return;
    }
    // A true result ends the turn here, so the table below is skipped.
    if (FollowUpIfPrepared(20039, 0)) return;
    // The three spans are about 35, 35 and 30 rolls in 100.
    UseByChance(r, kActions);
}
