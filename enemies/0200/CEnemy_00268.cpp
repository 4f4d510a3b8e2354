/*
 * Enemy 268 is a single tier-10 row with high HP. Its script spreads one draw over 20072, 20073
 * and 20074.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 148, 276000, 15000, 14400, 15000, 14400, 470, 10, 100, 4480, 2180},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(7, 9),
    .elements = {66, 125, 100, 200, 125, 40, 200, 66, 100},
    .ailments = {200, 200, 0, 0, 0, 0, 48},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{298, 90}, {534, 450}, {531, 550}},
};

}  // namespace

CEnemy_00268::CEnemy_00268(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 268, kRows, kTraits)
{
}

void CEnemy_00268::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The bands are cut at 32 and 65. For example, r = 65 takes 20073 and r = 66 takes 20074, each
    // called with 0.
    if (r <= 32) {
        UseOnPick(20072, 0);
    } else if (r <= 65) {
        UseOnPick(20073, 0);
    } else {
        UseOnPick(20074, 0);
    }
}
