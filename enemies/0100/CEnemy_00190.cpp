/*
 * Builds field enemy 190 from one stat row and one trait set, handed to CFieldEnemy, and picks its
 * move each turn in ChooseAction.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 33, 2200, 400, 652, 600, 652, 121, 4, 112, 124, 38},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 50,
    .races = RaceBits(3, 9),
    .elements = {100, 50, 200, 300, 100, 50, 300, 140, 100},
    .ailments = {120, 120, 0, 120, 120, 120, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{241, 100}, {250, 100}, {514, 400}, {543, 450}},
};

}  // namespace

CEnemy_00190::CEnemy_00190(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 190, kRows, kTraits)
{
}

void CEnemy_00190::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // Odd turns always use 20077, yet the chance drawn above is still consumed on them; on even
    // turns r = 65 gives 20016 while r = 66 gives 20033.
    if (turn % 2 == 1) {
        UseOnPick(20077, 0);
    } else if (r <= 65) {
        UseOnPick(20016, 1);
    } else {
        UseOnPick(20033, 0);
    }
}
