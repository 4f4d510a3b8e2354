/*
 * Builds field enemy 221 from a tier-1 and a tier-10 row and its traits, and each turn maps a
 * chance draw onto four actions.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 48, 5620, 1000, 1100, 1340, 6600, 130, 8, 132, 299, 79},
    {kTierOnly, 10, 106, 35340, 10000, 10000, 11000, 64000, 366, 8, 132, 1540, 480},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 50,
    .races = RaceBits(2),
    .elements = {75, 250, 100, 75, 200, 50, 200, 150, 100},
    .ailments = {0, 0, 100, 100, 128, 0, 128},
    .debuffs = {40, 40, 40, 40, 0, 0, 0},
    .drops = {{224, 90}, {508, 250}, {541, 500}, {560, 400}},
};

}  // namespace

CEnemy_00221::CEnemy_00221(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 221, kRows, kTraits)
{
}

void CEnemy_00221::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Limits 19, 49 and 69 are checked upward, so r = 20 takes 20074, r = 50 takes 20092 and r =
    // 70 or more takes 20091; only 10000 is passed 0.
    if (r <= 19) {
        UseOnPick(10000, 0);
    } else if (r <= 49) {
        UseOnPick(20074, 1);
    } else if (r <= 69) {
        UseOnPick(20092, 1);
    } else {
        UseOnPick(20091, 1);
    }
}
