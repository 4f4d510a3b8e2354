/*
 * Builds field enemy 200 from two stat rows and its traits, handed to CFieldEnemy, and each turn
 * either acts on a picked target or uses a skill on itself.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 38, 3800, 1200, 2400, 1200, 2400, 125, 6, 124, 188, 50},
    {kTierOnly, 2, 43, 5000, 1412, 3000, 1412, 3000, 130, 6, 124, 234, 58},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 70,
    .races = RaceBits(12),
    .elements = {200, 70, 100, 50, 100, 100, 100, 100, 100},
    .ailments = {100, 50, 50, 50, 0, 0, 70},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{257, 160}, {543, 500}, {544, 120}, {579, 500}},
};

}  // namespace

CEnemy_00200::CEnemy_00200(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 200, kRows, kTraits)
{
}

void CEnemy_00200::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // UseOnPick with 10000 covers r up to 65; r = 66 or more calls UseOnSelf with 20082 and no
    // second argument.
    if (r <= 65) {
        UseOnPick(10000, 0);
    } else {
        UseOnSelf(20082);
    }
}
