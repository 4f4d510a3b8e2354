/*
 * Builds field enemy 195 from one stat row and traits, and alternates a self-targeted skill on odd
 * turns with a chance-driven choice of attack on even ones.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 119, 158800, 8800, 100, 10800, 100, 299, 1, 100, 2600, 800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/07_",
    .shadowScale = 40,
    .races = RaceBits(3, 9),
    .elements = {25, 100, 50, 500, 100, 100, 50, 500, 100},
    .ailments = {0, 100, 100, 0, 100, 100, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{294, 80}, {529, 600}, {512, 400}},
};

}  // namespace

CEnemy_00195::CEnemy_00195(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 195, kRows, kTraits)
{
}

void CEnemy_00195::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // Odd turns call UseOnSelf with 20045 and 50; even turns compare the chance drawn before this
    // test, so r = 59 picks 20048 and r = 60 picks 20017.
    if (turn % 2 == 1) {
        UseOnSelf(20045, 50);
    } else if (r <= 59) {
        UseOnPick(20048, 0);
    } else {
        UseOnPick(20017, 0);
    }
}
