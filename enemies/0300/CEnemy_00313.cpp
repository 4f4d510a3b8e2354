/*
 * Field enemy 313 gets two tier rows and its traits, and each turn ChooseAction uses one of four
 * skills, all picked with the second argument 1.
 */
#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 216, 296560, 16000, 12000, 80000, 188000, 522, 0, 100, 18766, 9122},
    {kTierOnly, 2, 246, 376560, 19999, 25600, 138800, 256000, 699, 0, 120, 30488, 12122},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/21_",
    .shadowScale = 40,
    .races = RaceBits(0, 3),
    .elements = {75, 100, 100, 200, 200, 400, 66, 75, 100},
    .ailments = {75, 75, 75, 0, 75, 0, 75},
    .debuffs = {15, 15, 15, 15, 15, 15, 15},
    .drops = {{379, 200}, {550, 550}, {548, 550}},
};

}  // namespace

CEnemy_00313::CEnemy_00313(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 313, kRows, kTraits)
{
}

void CEnemy_00313::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The bands are uneven: 33 to 65 holds 33 values, 66 to 83 holds 18, and everything above 83
    // falls to 20021. A draw of 70 gives 20019.
    if (r <= 32) {
        UseOnPick(20018, 1);
    } else if (r <= 65) {
        UseOnPick(20020, 1);
    } else if (r <= 83) {
        UseOnPick(20019, 1);
    } else {
        UseOnPick(20021, 1);
    }
}
