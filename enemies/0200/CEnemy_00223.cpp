/*
 * Sets up one enemy kind from data plus a turn script. A single stat row and a traits block go to
 * CFieldEnemy together with the id 223. Each turn, ChooseAction advances the turn and then picks a
 * move from one DrawChance result.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 56, 3600, 2560, 12800, 800, 12800, 76, 2, 124, 1280, 256},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 40,
    .races = RaceBits(8, 11),
    .elements = {150, 150, 150, 150, 100, 100, 50, 50, 100},
    .ailments = {50, 100, 0, 0, 0, 0, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{244, 120}, {211, 1000}, {503, 1600}, {572, 3200}},
};

}  // namespace

CEnemy_00223::CEnemy_00223(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 223, kRows, kTraits)
{
}

void CEnemy_00223::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw of 59 or less sends 10000 to a picked target. Any higher draw, such as 60, makes the
    // enemy use 10071 on itself instead.
    if (r <= 59) {
        UseOnPick(10000, 0);
    } else {
        UseOnSelf(10071);
    }
}
