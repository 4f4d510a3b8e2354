/*
 * Field enemy 107, a single stat row for tiers up to 1, its traits, and a turn script that mostly
 * picks one of two skills.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 5, 198, 90, 96, 112, 240, 105, 10, 94, 10, 5},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/01_",
    .shadowScale = 40,
    .races = RaceBits(0, 3),
    .elements = {50, 80, 120, 200, 120, 120, 100, 88, 100},
    .ailments = {20, 20, 20, 20, 20, 50, 20},
    .debuffs = {10, 10, 10, 10, 10, 10, 10},
    .drops = {{214, 120}, {561, 320}, {545, 320}},
};

}  // namespace

CEnemy_00107::CEnemy_00107(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 107, kRows, kTraits)
{
}

void CEnemy_00107::ChooseAction()
{
    const int r = DrawChance();
    // Only a draw of 19 or less takes 10000; 20 to 74 uses 20004 and 75 or more uses 20005, both
    // with 1 as the second argument rather than 0.
    if (r <= 19) {
        UseOnPick(10000, 0);
    } else if (r <= 74) {
        UseOnPick(20004, 1);
    } else {
        UseOnPick(20005, 1);
    }
}
