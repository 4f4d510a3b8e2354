/*
 * Defines field enemy 170 with three tier rows and a trait block for CFieldEnemy. Each turn it
 * picks one of three skills from a single drawn value.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 26, 1240, 400, 400, 400, 1200, 118, 12, 100, 84, 48},
    {kTierOnly, 2, 35, 1240, 500, 720, 500, 2400, 124, 12, 100, 115, 50},
    {kTierOnly, 10, 115, 30000, 1000, 100, 5000, 40000, 500, 12, 100, 2400, 800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 40,
    .races = RaceBits(0, 3),
    .elements = {60, 100, 100, 300, 100, 100, 100, 80, 100},
    .ailments = {200, 200, 0, 0, 0, 0, 0},
    .debuffs = {50, 50, 50, 50, 0, 0, 0},
    .drops = {{215, 120}, {551, 400}, {555, 500}, {514, 400}},
};

}  // namespace

CEnemy_00170::CEnemy_00170(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 170, kRows, kTraits)
{
}

void CEnemy_00170::ChooseAction()
{
    // Advanced but unread, so the choice does not depend on the turn.
    AdvanceTurn();
    const int r = DrawChance();
    // The bands are up to 32 for 10000, 33 to 65 for 20072, and 66 or more for 20073.
    if (r <= 32) {
        UseOnPick(10000, 0);
    } else if (r <= 65) {
        UseOnPick(20072, 0);
    } else {
        UseOnPick(20073, 0);
    }
}
