/*
 * Enemy 261 has two stat rows and a three-way script with bands cut at 32 and 65.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 64, 12320, 2400, 4000, 2400, 4000, 152, 8, 100, 498, 114},
    {kTierOnly, 2, 67, 13880, 2800, 4800, 2800, 4800, 158, 8, 100, 560, 118},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(2, 12),
    .elements = {100, 100, 50, 100, 200, 50, 300, 100, 100},
    .ailments = {50, 50, 50, 50, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{275, 110}, {522, 480}, {580, 480}, {504, 480}},
};

}  // namespace

CEnemy_00261::CEnemy_00261(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 261, kRows, kTraits)
{
}

void CEnemy_00261::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Up to 32 uses 10000, 33 to 65 uses 20077, and 66 or more uses 20022 with 1 as the second
    // argument. For example, r = 40 picks 20077.
    if (r <= 32) {
        UseOnPick(10000, 0);
    } else if (r <= 65) {
        UseOnPick(20077, 0);
    } else {
        UseOnPick(20022, 1);
    }
}
