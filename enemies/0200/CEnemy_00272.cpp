/*
 * Defines enemy 272 with three tiered stat rows, a traits table and a two-way turn script;
 * CFieldEnemy receives the enemy number and both tables at construction.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

// The rows are tested against tiers 1, 2 and 10, and HP rises across them from 16550 to 64000.
constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 69, 16550, 2620, 7200, 2620, 7200, 140, 2, 100, 604, 120},
    {kTierUpTo, 2, 74, 19550, 2800, 8000, 2800, 8000, 146, 2, 100, 670, 132},
    {kTierUpTo, 10, 146, 64000, 20000, 80000, 14800, 80000, 500, 2, 100, 4370, 2246},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 40,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 50, 50, 100, 200, 200, 100, 100},
    .ailments = {60, 60, 0, 0, 0, 60, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{281, 90}, {548, 500}, {554, 500}},
};

}  // namespace

CEnemy_00272::CEnemy_00272(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 272, kRows, kTraits)
{
}

void CEnemy_00272::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Draws of 65 or below use 20101 and anything higher uses 20048, so 66 is the first draw to
    // switch.
    if (r <= 65) {
        UseOnPick(20101, 0);
    } else {
        UseOnPick(20048, 0);
    }
}
