/*
 * Defines field enemy 185, whose only row is tagged tier 10 and whose picture prefix starts with
 * img2 rather than img1. Each turn it makes a three-way random choice.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 124, 55500, 9000, 45000, 24000, 45000, 355, 0, 100, 2820, 900},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/07_",
    .shadowScale = 50,
    .races = RaceBits(2, 3),
    .elements = {50, 50, 100, 400, 100, 100, 100, 100, 100},
    .ailments = {0, 50, 50, 50, 50, 50, 50},
    .debuffs = {50, 50, 0, 50, 50, 50, 50},
    .drops = {{308, 120}, {546, 400}, {560, 400}},
};

}  // namespace

CEnemy_00185::CEnemy_00185(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 185, kRows, kTraits)
{
}

void CEnemy_00185::ChooseAction()
{
    // The turn count is advanced but not read.
    AdvanceTurn();
    const int r = DrawChance();
    // The cut points are 29 and 79. The two lower bands target a pick with second argument 1, and
    // values above 79 use 20109 on itself.
    if (r <= 29) {
        UseOnPick(20101, 1);
    } else if (r <= 79) {
        UseOnPick(20016, 1);
    } else {
        UseOnSelf(20109);
    }
}
