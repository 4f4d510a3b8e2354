/*
 * Field enemy 312 passes two tier rows and a trait set to CFieldEnemy, and ChooseAction maps one
 * draw onto four actions, one of them aimed at itself.
 */
#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 206, 327700, 52000, 78000, 52000, 48000, 800, 10, 120, 22532, 4388},
    {kTierOnly, 2, 235, 487700, 74000, 78000, 64000, 48000, 1166, 10, 120, 30800, 5280},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/21_",
    .shadowScale = 40,
    .races = RaceBits(11, 12),
    .elements = {100, 100, 250, 100, 66, 500, 50, 100, 100},
    .ailments = {80, 80, 0, 80, 128, 40, 80},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
    .drops = {{56, 120}, {341, 120}, {591, 400}, {535, 500}},
};

}  // namespace

CEnemy_00312::CEnemy_00312(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 312, kRows, kTraits)
{
}

void CEnemy_00312::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    if (r <= 9) {
        UseOnPick(10000, 0);
    } else if (r <= 39) {
        // Draws 10 to 39 use 20178 on itself with the extra value 50. The other branches go
        // through UseOnPick instead.
        UseOnSelf(20178, 50);
    } else if (r <= 64) {
        UseOnPick(20055, 1);
    } else {
        // Everything above 64 lands here, and this is the only pick call in this script with a
        // third argument.
        UseOnPick(20020, 1, 11);
    }
}
