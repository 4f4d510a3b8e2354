/*
 * Defines field enemy 114 from a one-row stat table and a trait block, both given to CFieldEnemy,
 * and picks each turn's action from a single DrawChance value.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 13, 600, 240, 300, 210, 200, 103, 0, 112, 30, 18},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/03_",
    .shadowScale = 60,
    .races = RaceBits(0, 3),
    .elements = {66, 66, 100, 200, 100, 100, 150, 100, 100},
    .ailments = {0, 0, 100, 100, 128, 0, 128},
    .debuffs = {60, 60, 60, 60, 60, 60, 60},
    .drops = {{253, 98}, {555, 300}, {561, 200}, {528, 300}},
};

}  // namespace

CEnemy_00114::CEnemy_00114(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 114, kRows, kTraits)
{
}

void CEnemy_00114::ChooseAction()
{
    // The value falls in one of three bands: up to 43 gives 10000, 44 to 87 gives 20028, and
    // anything above 87 gives 20017. For example, r = 60 takes the middle branch.
    const int r = DrawChance();
    if (r <= 43) {
        UseOnPick(10000, 0);
    } else if (r <= 87) {
        UseOnPick(20028, 0);
    } else {
        UseOnPick(20017, 0);
    }
}
