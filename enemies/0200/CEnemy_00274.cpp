/*
 * Defines enemy 274, whose only row is tested against tier 10, with a four-way script that splits
 * the chance draw at 24, 49 and 74.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 156, 116600, 13200, 80000, 13200, 80000, 480, 10, 120, 8800, 3200},
};

// Unlike the neighbouring tables, this one takes its pictures from the img2 prefix.
constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(10),
    .elements = {300, 300, 100, 75, 50, 150, 150, 150, 100},
    .ailments = {0, 60, 0, 100, 60, 0, 200},
    .debuffs = {80, 80, 80, 80, 80, 80, 80},
    .drops = {{576, 160}},
};

}  // namespace

CEnemy_00274::CEnemy_00274(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 274, kRows, kTraits)
{
}

void CEnemy_00274::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The draw chooses 20011 up to 24, 20013 up to 49, 20132 up to 74, and 20133 above that; a
    // draw of 74 still picks 20132.
    if (r <= 24) {
        UseOnPick(20011, 0);
    } else if (r <= 49) {
        UseOnPick(20013, 0);
    } else if (r <= 74) {
        UseOnPick(20132, 0);
    } else {
        UseOnPick(20133, 0);
    }
}
