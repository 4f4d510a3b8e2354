/*
 * Builds field enemy 192 from two stat rows and its traits, then each turn splits a chance draw
 * between two skills.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 35, 4432, 700, 1200, 700, 1200, 92, 8, 110, 134, 50},
    {kTierOnly, 10, 122, 73200, 9000, 16000, 9000, 64000, 250, 8, 150, 2666, 1044},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 50,
    .races = RaceBits(1, 3),
    .elements = {80, 100, 40, 200, 200, 50, 200, 100, 100},
    .ailments = {40, 200, 0, 40, 0, 40, 40},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
    .drops = {{232, 120}, {545, 800}, {503, 200}, {549, 500}},
};

}  // namespace

CEnemy_00192::CEnemy_00192(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 192, kRows, kTraits)
{
}

void CEnemy_00192::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Both skills go through UseOnPick with the same extra arguments 0 and 10; only the skill
    // number depends on r, with r = 49 picking 20028 and r = 50 picking 20036.
    if (r <= 49) {
        UseOnPick(20028, 0, 10);
    } else {
        UseOnPick(20036, 0, 10);
    }
}
