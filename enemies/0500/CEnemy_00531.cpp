/*
 * Field enemy 531 has one stat row and its traits, and ChooseAction splits a single draw at 39
 * between two skills.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 181, 442800, 30880, 16000, 12800, 32000, 888, 20, 68, 9566, 2266},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48_",
    .shadowScale = 40,
    .races = RaceBits(0, 9),
    .elements = {200, 200, 60, 100, 150, 80, 150, 60, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 33},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{375, 120}, {326, 240}, {583, 360}, {552, 660}},
};

}  // namespace

CEnemy_00531::CEnemy_00531(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 531, kRows, kTraits)
{
}

void CEnemy_00531::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    if (r <= 39) {
        // Draws up to 39 use 20149 with second argument 3, the only value of 3 among these
        // scripts. A draw of 40 or more uses 20148.
        UseOnPick(20149, 3);
    } else {
        UseOnPick(20148, 0);
    }
}
