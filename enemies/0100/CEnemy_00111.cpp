/*
 * Field enemy 111, one stat row for tiers up to 1, its traits and five drops, with a turn script
 * choosing between two actions on one chance draw.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 11, 880, 200, 150, 164, 300, 120, 4, 112, 60, 36},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/02_",
    .shadowScale = 50,
    .races = RaceBits(2, 5, 9),
    .elements = {75, 250, 100, 300, 100, 50, 250, 250, 100},
    .ailments = {0, 0, 100, 100, 128, 0, 128},
    .debuffs = {60, 60, 60, 60, 60, 60, 60},
    .drops = {{245, 150}, {549, 600}, {559, 450}, {513, 600}, {506, 1200}},
};

}  // namespace

CEnemy_00111::CEnemy_00111(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 111, kRows, kTraits)
{
}

void CEnemy_00111::ChooseAction()
{
    const int r = DrawChance();
    // 43 is the last draw that takes 10000; any draw of 44 or more, say 44, uses 20026 on a picked
    // target.
    if (r <= 43) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20026, 0);
    }
}
