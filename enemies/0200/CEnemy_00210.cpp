/*
 * Builds field enemy 210 from three stat rows, with tier columns 1, 2 and 3, and its traits, then
 * picks one of two actions from a chance draw.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 42, 1460, 1640, 6000, 10, 6000, 82, 0, 100, 256, 70},
    {kTierOnly, 2, 47, 1960, 1980, 7200, 10, 7200, 85, 0, 110, 280, 78},
    {kTierOnly, 3, 52, 2400, 2080, 8800, 10, 8800, 88, 0, 110, 335, 75},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 30,
    .races = RaceBits(8),
    .elements = {100, 100, 50, 200, 50, 100, 100, 300, 100},
    .ailments = {0, 0, 0, 100, 0, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{269, 120}, {502, 500}, {518, 500}, {572, 500}},
};

}  // namespace

CEnemy_00210::CEnemy_00210(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 210, kRows, kTraits)
{
}

void CEnemy_00210::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // r up to 32 uses 10000; r = 33 and every higher value fall through to 20090, whatever the
    // turn number.
    if (r <= 32) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20090, 0);
    }
}
