#include "enemies/3700/EndlessEnemies3700.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    118, 150, 1280, 128, 1280, 88, 0, 108, 256, 966,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(3, 7, 8),
    .elements = {300, 200, 50, 100, 100, 100, 50, 200, 100},
    .ailments = {0, 80, 0, 40, 0, 0, 200},
    .debuffs = {0, 100, 0, 100, 0, 50, 50},
};

constexpr ChanceAction kEvenTurn[] = {
    {20, 20035, 0},
    {40, 20036, 0},
    {60, 20012, 1},
    {80, 20013, 1},
    {100, 20048, 1},
};

// Its shell thins each odd turn, but never below this.
constexpr int64_t kShellFloor = 10000;

}  // namespace

CEnemy_03703::CEnemy_03703(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3703, kRow, kTraits)
{
}

void CEnemy_03703::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    if (turn % 2 == 1) {
        UseOnSelf(20053);
        // It sheds its shell as it chooses, whether or not the action finds room in the queue.
        HalveStat(StatDefence, kShellFloor);
        HalveStat(StatMind, kShellFloor);
    } else {
        UseByChance(r, kEvenTurn);
    }
}
