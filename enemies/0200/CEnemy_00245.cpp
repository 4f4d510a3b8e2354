/*
 * Enemy 245 is a single tier-10 row with traits under the img2 prefix. Each turn, one draw picks
 * either 10000 or 20063.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 135, 50000, 16000, 100000, 24000, 32000, 417, 12, 96, 3400, 1400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/13_",
    .shadowScale = 70,
    .races = RaceBits(6),
    .elements = {400, 50, 66, 66, 100, 100, 100, 200, 100},
    .ailments = {0, 50, 0, 50, 100, 100, 100},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
    .drops = {{309, 90}, {568, 400}, {539, 700}},
};

}  // namespace

CEnemy_00245::CEnemy_00245(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 245, kRows, kTraits)
{
}

void CEnemy_00245::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw of 49 or below takes 10000, and 50 or above takes 20063; both are called with 0.
    if (r <= 49) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20063, 0);
    }
}
