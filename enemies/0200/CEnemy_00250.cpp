/*
 * Enemy 250 has two stat rows, both with attack 100 and much higher magic. Its script splits one
 * draw between 20011 and 20132.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 61, 5600, 100, 2500, 1450, 6000, 160, 8, 100, 466, 96},
    {kTierOnly, 10, 132, 52000, 100, 18000, 7200, 36000, 666, 8, 100, 2962, 1262},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 40,
    .races = RaceBits(2, 5, 9, 11),
    .elements = {300, 60, 100, 100, 100, 40, 300, 100, 100},
    .ailments = {0, 0, 0, 40, 120, 0, 60},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{212, 130}, {554, 450}, {560, 450}, {508, 600}},
};

}  // namespace

CEnemy_00250::CEnemy_00250(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 250, kRows, kTraits)
{
}

void CEnemy_00250::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The cut-off at 87 leaves 20132 only the top of the range: r = 87 still uses 20011, while r =
    // 88 uses 20132.
    if (r <= 87) {
        UseOnPick(20011, 0);
    } else {
        UseOnPick(20132, 0);
    }
}
