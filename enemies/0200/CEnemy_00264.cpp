/*
 * Enemy 264 is a single-row enemy with a five-way script: one draw falls into bands cut at 19, 39,
 * 59 and 79.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 66, 9960, 1000, 4000, 2860, 10000, 144, 0, 110, 548, 102},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(2, 8, 11),
    .elements = {100, 100, 100, 100, 100, 40, 500, 66, 100},
    .ailments = {0, 0, 0, 80, 0, 0, 20},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{8, 100}, {512, 600}},
};

}  // namespace

CEnemy_00264::CEnemy_00264(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 264, kRows, kTraits)
{
}

void CEnemy_00264::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Up to 19 uses 20018 with 1, 20 to 39 uses 20019, 40 to 59 uses 20022 with 1, 60 to 79 uses
    // 20023, and 80 or more uses 20065. For example, r = 45 picks 20022.
    if (r <= 19) {
        UseOnPick(20018, 1);
    } else if (r <= 39) {
        UseOnPick(20019, 0);
    } else if (r <= 59) {
        UseOnPick(20022, 1);
    } else if (r <= 79) {
        UseOnPick(20023, 0);
    } else {
        UseOnPick(20065, 0);
    }
}
