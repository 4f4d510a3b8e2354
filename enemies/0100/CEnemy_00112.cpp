/*
 * Field enemy 112, one stat row for tiers up to 1 and its traits, with a turn script that chooses
 * between two actions on one chance draw.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 11, 1080, 150, 80, 188, 80, 68, 1, 88, 24, 10},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/03_",
    .shadowScale = 40,
    .races = RaceBits(3, 5),
    .elements = {300, 50, 100, 200, 100, 100, 100, 75, 100},
    .ailments = {0, 100, 20, 100, 50, 0, 20},
    .debuffs = {30, 60, 30, 60, 0, 0, 0},
    .drops = {{225, 120}, {565, 350}, {539, 400}, {545, 250}},
};

}  // namespace

CEnemy_00112::CEnemy_00112(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 112, kRows, kTraits)
{
}

void CEnemy_00112::ChooseAction()
{
    const int r = DrawChance();
    // Unlike most scripts here the low draws take the skill: 49 or less uses 20034, and 50 or more
    // falls to 10000.
    if (r <= 49) {
        UseOnPick(20034, 0);
    } else {
        UseOnPick(10000, 0);
    }
}
