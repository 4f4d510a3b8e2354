#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 89, 45000, 6500, 36000, 6500, 36000, 256, 0, 100, 14220, 2340},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 120,
    .races = RaceBits(8, 11),
    .elements = {100, 300, 100, 100, 100, 500, 66, 66, 100},
    .ailments = {0, 100, 0, 100, 100, 0, 90},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
    .drops = {{292, 240}, {505, 2400}},
};

// Its guard crumbles as it builds up: every odd turn costs it defence and mind, down to a floor.
constexpr int64_t kGuardLoss = 5000;
constexpr int64_t kGuardFloor = 5000;

int64_t Weakened(int64_t value)
{
    return value - kGuardLoss < kGuardFloor ? kGuardFloor : value - kGuardLoss;
}

}  // namespace

CEnemy_00304::CEnemy_00304(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 304, kRows, kTraits)
{
}

void CEnemy_00304::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    if (turn % 2 == 1) {
        UseOnSelf(20053);
        // The stats themselves, at once as it chooses, not when the skill lands.
        stats[StatDefence] = Weakened(stats[StatDefence]);
        stats[StatMind] = Weakened(stats[StatMind]);
    } else if (r <= 15) {
        UseOnPick(20093, 0);
    } else if (r <= 31) {
        UseOnPick(20036, 0);
    } else if (r <= 47) {
        UseOnPick(20096, 1);
    } else if (r <= 63) {
        UseOnPick(20011, 1);
    } else if (r <= 79) {
        UseOnPick(20062, 1);
    } else {
        UseOnPick(10000, 0);
    }
}
