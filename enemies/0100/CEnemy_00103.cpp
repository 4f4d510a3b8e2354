#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 2, 60, 70, 40, 0, 64, 104, 2, 100, 4, 6},
    {kTierOnly, 2, 6, 168, 124, 64, 0, 96, 106, 20, 112, 8, 6},
    {kTierOnly, 10, 106, 80000, 12000, 16000, 0, 32000, 288, 20, 112, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/01_",
    .shadowScale = 60,
    .races = RaceBits(4),
    .elements = {80, 100, 100, 200, 100, 100, 100, 80, 100},
    .ailments = {10, 10, 60, 0, 0, 40, 0},
    .debuffs = {10, 10, 10, 10, 10, 10, 10},
    .drops = {{222, 100}, {563, 300}},
};

}  // namespace

// The tier-10 form is the one a summoning skill calls up in numbers; it leaves nothing behind.
CEnemy_00103::CEnemy_00103(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 103, kRows, kTraits, tier != 10)
{
}

void CEnemy_00103::ChooseAction()
{
    const int r = DrawChance();
    if (r <= 69) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20000, 0);
    }
}
