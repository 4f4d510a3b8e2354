/*
 * Builds field enemy 211 from one stat row and a trait set with five drop entries, and picks
 * between two skills each turn.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 42, 5000, 560, 600, 1280, 4000, 130, 10, 100, 260, 60},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 40,
    .races = RaceBits(5, 8, 11),
    .elements = {150, 150, 100, 100, 300, 100, 50, 50, 100},
    .ailments = {0, 0, 0, 0, 50, 50, 25},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{523, 320}, {547, 560}, {548, 180}, {216, 120}, {577, 560}},
};

}  // namespace

CEnemy_00211::CEnemy_00211(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 211, kRows, kTraits)
{
}

void CEnemy_00211::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // r up to 59 uses 20092 with second argument 1, while 20093 is passed 0; r = 60 is the first
    // value to reach 20093.
    if (r <= 59) {
        UseOnPick(20092, 1);
    } else {
        UseOnPick(20093, 0);
    }
}
