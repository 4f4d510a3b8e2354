/*
 * Enemy 236 exists only as a single tier-10 row, and its traits use the img2 picture prefix. Each
 * turn, one draw chooses between 20068 and 20010.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 134, 46000, 100, 32000, 17800, 96000, 600, 24, 140, 3000, 1280},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/13_",
    .shadowScale = 40,
    .races = RaceBits(5, 11),
    .elements = {500, 50, 100, 100, 150, 150, 100, 50, 100},
    .ailments = {0, 0, 100, 50, 0, 100, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{293, 80}, {532, 300}, {507, 500}},
};

}  // namespace

CEnemy_00236::CEnemy_00236(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 236, kRows, kTraits)
{
}

void CEnemy_00236::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw of 49 or less uses 20068 with 0, and 50 or more uses 20010 with 1.
    if (r <= 49) {
        UseOnPick(20068, 0);
    } else {
        UseOnPick(20010, 1);
    }
}
