/*
 * Field enemy 522 has one stat row, and each turn it picks one of three skills, all through
 * UseOnPick with second argument 0.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 177, 592770, 16666, 1666, 126666, 56666, 166, 2, 105, 8011, 2499},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/49_",
    .shadowScale = 40,
    .races = RaceBits(1, 5, 9),
    .elements = {100, 100, 60, 100, 500, 60, 1000, 80, 100},
    .ailments = {0, 0, 0, 0, 100, 100, 120},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{334, 200}, {584, 400}, {519, 600}},
};

}  // namespace

CEnemy_00522::CEnemy_00522(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 522, kRows, kTraits)
{
}

void CEnemy_00522::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The bands are uneven: up to 23 gives 20152, 24 to 61 gives 20132, and above 61 gives 20133,
    // so a draw of 62 already reaches the last one.
    if (r <= 23) {
        UseOnPick(20152, 0);
    } else if (r <= 61) {
        UseOnPick(20132, 0);
    } else {
        UseOnPick(20133, 0);
    }
}
