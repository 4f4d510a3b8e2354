/*
 * Field enemy 520 has one stat row with the picture prefix 49, and each turn it picks one of five
 * skills by which band a single draw falls in.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 172, 278770, 50000, 12000, 35000, 54000, 600, 32, 90, 6788, 1777},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/49_",
    .shadowScale = 40,
    .races = RaceBits(0, 2, 3),
    .elements = {60, 80, 100, 400, 150, 80, 200, 100, 100},
    .ailments = {100, 50, 0, 33, 0, 0, 60},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{372, 200}, {338, 200}, {562, 500}, {558, 500}},
};

}  // namespace

CEnemy_00520::CEnemy_00520(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 520, kRows, kTraits)
{
}

void CEnemy_00520::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // After the first band, which runs up to 39, each band is 15 values wide: 40 to 54, 55 to 69,
    // 70 to 84, then the rest. A draw of 60 gives 20017.
    if (r <= 39) {
        UseOnPick(20078, 0);
    } else if (r <= 54) {
        UseOnPick(20016, 1);
    } else if (r <= 69) {
        UseOnPick(20017, 0);
    } else if (r <= 84) {
        UseOnPick(20022, 1);
    } else {
        UseOnPick(20023, 0);
    }
}
