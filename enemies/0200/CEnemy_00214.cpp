/*
 * Builds field enemy 214 from one tier-10 row and traits with only two drop entries, and chooses
 * one of two skills each turn.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 109, 38800, 16800, 160000, 4800, 24000, 320, 2, 110, 1960, 512},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/10_",
    .shadowScale = 40,
    .races = RaceBits(5),
    .elements = {100, 100, 500, 50, 50, 100, 100, 250, 100},
    .ailments = {0, 60, 0, 100, 0, 0, 66},
    .debuffs = {100, 0, 0, 0, 100, 0, 0},
    .drops = {{301, 120}, {525, 500}},
};

}  // namespace

CEnemy_00214::CEnemy_00214(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 214, kRows, kTraits)
{
}

void CEnemy_00214::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // r up to 49 uses 20009 with 0; from 50 upward it uses 20014 with 1.
    if (r <= 49) {
        UseOnPick(20009, 0);
    } else {
        UseOnPick(20014, 1);
    }
}
