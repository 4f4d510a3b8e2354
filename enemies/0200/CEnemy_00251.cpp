/*
 * Enemy 251 has three stat rows, and the tier-10 and tier-11 rows differ only in level, EXP and
 * money. Each turn, one draw chooses among 20041, 20072 and 20073.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 62, 6320, 1600, 1000, 1800, 1000, 170, 32, 100, 450, 102},
    {kTierOnly, 10, 131, 41200, 3200, 40000, 12400, 88000, 588, 32, 112, 2800, 960},
    {kTierOnly, 11, 304, 41200, 3200, 40000, 12400, 88000, 588, 32, 112, 45999, 19999},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 40,
    .races = RaceBits(0, 5, 11),
    .elements = {200, 80, 100, 100, 100, 200, 60, 100, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{234, 100}, {546, 400}, {550, 400}, {566, 400}},
};

}  // namespace

CEnemy_00251::CEnemy_00251(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 251, kRows, kTraits)
{
}

void CEnemy_00251::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The bands are cut at 32 and 65: up to 32 uses 20041, 33 to 65 uses 20072, and 66 or more
    // uses 20073. Each call passes 0 as the second argument.
    if (r <= 32) {
        UseOnPick(20041, 0);
    } else if (r <= 65) {
        UseOnPick(20072, 0);
    } else {
        UseOnPick(20073, 0);
    }
}
