/*
 * Enemy 3608 opens with 20140 through UseOnSelf on turn 1, then checks OnceBelow before falling
 * back to a four-row roll table.
 */
#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    328, 84, 128, 84, 88, 112, 8, 98, 375, 325,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(8, 11),
    .elements = {50, 500, 100, 100, 150, 50, 150, 150, 100},
    .ailments = {60, 100, 100, 100, 100, 100, 100},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
};

constexpr ChanceAction kActions[] = {
    {30, 10000, 0},
    {60, 20141, 3},
    {80, 20026, 0},
    {100, 20043, 0},
};

}  // namespace

CEnemy_03608::CEnemy_03608(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3608, kRow, kTraits)
{
}

void CEnemy_03608::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    // Because turn 1 is checked first, OnceBelow is never evaluated on the opening turn. From turn
    // 2 on, when it returns true, 20139 with 6 replaces the roll, and otherwise the table shares
    // are 30, 30, 20 and 20.
    if (turn == 1) {
        UseOnSelf(20140, 10);
    } else if (OnceBelow(kPhaseWord, 50)) {
        UseOnPick(20139, 0, 6);
    } else {
        UseByChance(r, kActions);
    }
}
