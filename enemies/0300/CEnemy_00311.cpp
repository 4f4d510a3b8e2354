/*
 * Sets up field enemy 311 with a stat row for tiers 1 and 2 and its traits. Each turn it picks
 * from three skills with a single draw.
 */
#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 210, 468440, 40000, 15880, 20000, 15880, 896, 16, 112, 23000, 6330},
    {kTierOnly, 2, 241, 768440, 61200, 22880, 30000, 22880, 1244, 16, 112, 31000, 9330},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/21_",
    .shadowScale = 40,
    .races = RaceBits(5, 7),
    .elements = {160, 100, 200, 128, 70, 400, 66, 88, 100},
    .ailments = {54, 256, 54, 128, 54, 54, 54},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{327, 160}, {570, 560}, {592, 160}, {525, 660}},
};

}  // namespace

CEnemy_00311::CEnemy_00311(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 311, kRows, kTraits)
{
}

void CEnemy_00311::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    if (r <= 19) {
        UseOnPick(10000, 0);
    } else if (r <= 69) {
        // This branch and the last pass a third argument to UseOnPick, 33 and 2, which the plain
        // 10000 call leaves out. A draw of 20 lands here, since it is just past 19.
        UseOnPick(20076, 0, 33);
    } else {
        UseOnPick(20036, 0, 2);
    }
}
