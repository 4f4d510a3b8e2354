/*
 * Defines field enemy 171 with two tier rows and a trait block. It alternates between a
 * self-targeted skill on odd turns and a random attack choice on even turns.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 26, 2400, 800, 1600, 100, 480, 104, 4, 112, 92, 30},
    {kTierOnly, 2, 29, 3320, 920, 1880, 100, 640, 106, 4, 112, 105, 37},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 60,
    .races = RaceBits(3, 6),
    .elements = {90, 50, 250, 150, 100, 100, 100, 150, 100},
    .ailments = {60, 60, 30, 30, 0, 0, 0},
    .debuffs = {0, 100, 0, 100, 0, 0, 0},
    .drops = {{247, 100}, {524, 360}, {567, 360}, {522, 400}},
};

}  // namespace

CEnemy_00171::CEnemy_00171(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 171, kRows, kTraits)
{
}

void CEnemy_00171::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // Turns 1, 3, 5 and so on use 20071 on itself. The drawn value is used only on even turns.
    if (turn % 2 == 1) {
        UseOnSelf(20071);
    } else if (r <= 39) {
        UseOnPick(10000, 0);
    } else if (r <= 69) {
        UseOnPick(20009, 0);
    } else {
        UseOnPick(20040, 0);
    }
}
