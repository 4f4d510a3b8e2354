/*
 * Enemy 242 has two stat rows. Each turn it picks among 10000, 20058 and 20039, all sent to
 * UseOnPick with 0.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 57, 8000, 1500, 2560, 1640, 2560, 146, 0, 100, 440, 98},
    {kTierOnly, 10, 137, 68990, 7500, 39800, 12000, 49800, 480, 0, 100, 3110, 1310},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 56,
    .races = RaceBits(0, 2, 11),
    .elements = {500, 50, 50, 50, 50, 200, 200, 200, 100},
    .ailments = {0, 0, 0, 0, 80, 80, 80},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{280, 70}, {568, 500}, {578, 500}},
};

}  // namespace

CEnemy_00242::CEnemy_00242(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 242, kRows, kTraits)
{
}

void CEnemy_00242::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The cut-offs are 43 and 87: r = 43 still takes 10000, 44 through 87 take 20058, and anything
    // above 87 takes 20039.
    if (r <= 43) {
        UseOnPick(10000, 0);
    } else if (r <= 87) {
        UseOnPick(20058, 0);
    } else {
        UseOnPick(20039, 0);
    }
}
