/*
 * Field enemy 521 switches its menu by turn parity. Odd turns choose between a self skill and
 * 20077, and even turns choose among 20048, a self skill and 20091, all from the same single draw.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 175, 98777, 90000, 144000, 25140, 64000, 999, 0, 100, 7275, 2000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/49_",
    .shadowScale = 40,
    .races = RaceBits(1, 3),
    .elements = {66, 100, 100, 330, 150, 100, 150, 66, 100},
    .ailments = {0, 40, 0, 100, 100, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{322, 220}, {368, 220}, {561, 800}, {588, 360}},
};

}  // namespace

CEnemy_00521::CEnemy_00521(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 521, kRows, kTraits)
{
}

void CEnemy_00521::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // The draw is taken before the parity test, so both halves read the same value. On turn 3 a
    // draw of 40 gives 20071, while on turn 4 it gives 20001.
    if (turn % 2 == 1) {
        if (r <= 49) {
            UseOnSelf(20071);
        } else {
            UseOnPick(20077, 0);
        }
    } else {
        if (r <= 32) {
            UseOnPick(20048, 0);
        } else if (r <= 66) {
            UseOnSelf(20001);
        } else {
            UseOnPick(20091, 1);
        }
    }
}
