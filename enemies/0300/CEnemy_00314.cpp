/*
 * Field enemy 314 has a stat row for each of tiers 1 and 2 and its trait set, and it picks between
 * two skills each turn from one draw.
 */
#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 208, 247770, 60180, 56400, 20000, 20000, 1120, 18, 90, 22049, 5000},
    {kTierOnly, 2, 236, 317770, 80180, 72400, 20000, 30000, 1580, 18, 92, 29988, 6776},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/21_",
    .shadowScale = 40,
    .races = RaceBits(4, 11),
    .elements = {150, 100, 150, 100, 66, 500, 50, 150, 100},
    .ailments = {60, 60, 60, 60, 60, 60, 60},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
    .drops = {{380, 100}, {342, 200}, {591, 400}, {564, 640}},
};

}  // namespace

CEnemy_00314::CEnemy_00314(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 314, kRows, kTraits)
{
}

void CEnemy_00314::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The split sits at 49: a draw of 49 still uses 10000, while 50 and above use 20046.
    if (r <= 49) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20046, 0);
    }
}
