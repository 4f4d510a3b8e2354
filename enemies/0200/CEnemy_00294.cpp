/*
 * Defines enemy 294: one stat row, a traits table and a three-band script whose actions all go to
 * picked targets.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 78, 28120, 720, 1000, 4400, 9000, 178, 8, 100, 812, 136},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 60,
    .races = RaceBits(1, 11),
    .elements = {100, 100, 100, 50, 200, 500, 50, 100, 100},
    .ailments = {0, 0, 40, 40, 0, 0, 40},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
    .drops = {{25, 100}, {536, 400}, {570, 660}},
};

}  // namespace

CEnemy_00294::CEnemy_00294(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 294, kRows, kTraits)
{
}

void CEnemy_00294::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The bands split at 32 and 65; 20020 and 20108 pass 1 as the second argument, while the
    // middle action 20105 passes 0, and a draw of 70 gives 20108.
    if (r <= 32) {
        UseOnPick(20020, 1);
    } else if (r <= 65) {
        UseOnPick(20105, 0);
    } else {
        UseOnPick(20108, 1);
    }
}
