/*
 * Defines field enemy 163 from one stat row and a trait block. Turn 1 picks from three skills, and
 * later turns pick from four.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 29, 2620, 540, 1600, 540, 800, 99, 0, 100, 340, 128},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 70,
    .races = RaceBits(7, 8),
    .elements = {200, 300, 100, 50, 100, 100, 50, 100, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 60},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{265, 200}, {514, 600}, {545, 4000}, {546, 600}},
};

}  // namespace

CEnemy_00163::CEnemy_00163(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 163, kRows, kTraits)
{
}

void CEnemy_00163::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // On turn 1 the cut points are 32 and 65.
    if (turn == 1) {
        if (r <= 32) {
            UseOnPick(10000, 0);
        } else if (r <= 65) {
            UseOnPick(20012, 0);
        } else {
            UseOnPick(20024, 0);
        }
    } else {
        // Later turns use cut points 24, 49 and 74. 20012 and 20024 appear in both branches with
        // different ranges, so r = 30 gives 10000 on turn 1 but 20024 afterwards.
        if (r <= 24) {
            UseOnPick(20012, 0);
        } else if (r <= 49) {
            UseOnPick(20024, 0);
        } else if (r <= 74) {
            UseOnPick(20013, 0);
        } else {
            UseOnPick(20025, 0);
        }
    }
}
