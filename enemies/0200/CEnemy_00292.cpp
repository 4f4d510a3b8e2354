/*
 * Defines enemy 292, whose script alternates by turn count: odd turns choose one of three
 * self-targeted actions by chance, and even turns always use one picked-target action.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 77, 14800, 2000, 3600, 4000, 10000, 210, 16, 132, 784, 144},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 40,
    .races = RaceBits(11, 12),
    .elements = {100, 200, 200, 50, 80, 200, 100, 100, 100},
    .ailments = {0, 0, 0, 0, 100, 100, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{274, 100}, {535, 440}, {510, 440}},
};

}  // namespace

CEnemy_00292::CEnemy_00292(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 292, kRows, kTraits)
{
}

void CEnemy_00292::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // Turns 1, 3, 5 and so on take this branch; on turn 3 with a draw of 40, for example, 20077 is
    // used on itself.
    if (turn % 2 == 1) {
        if (r <= 32) {
            UseOnSelf(20071);
        } else if (r <= 65) {
            UseOnSelf(20077);
        } else {
            UseOnSelf(20104);
        }
    } else {
        // Even turns ignore the draw, although it was still taken above.
        UseOnPick(20102, 1);
    }
}
