/*
 * Enemy 262 has three stat rows, and the tier-3 row repeats tier 2's combat stats with only level,
 * EXP and money raised. Its script checks turn parity before it looks at the draw.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 65, 14400, 1900, 3600, 1900, 4800, 176, 0, 100, 530, 100},
    {kTierOnly, 2, 68, 17200, 2400, 4200, 2400, 5600, 182, 0, 100, 572, 110},
    {kTierOnly, 3, 299, 17200, 2400, 4200, 2400, 5600, 182, 0, 100, 49940, 9996},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(2, 3),
    .elements = {100, 50, 50, 200, 200, 100, 100, 100, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{268, 140}, {546, 500}, {515, 500}},
};

}  // namespace

CEnemy_00262::CEnemy_00262(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 262, kRows, kTraits)
{
}

void CEnemy_00262::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // Odd turns such as 1, 3 and 5 use 20104 whatever r is. On even turns r decides, so turn 4
    // with r = 50 uses 20072, and turn 4 with r = 10 uses 20078.
    if (turn % 2 == 1) {
        UseOnPick(20104, 0);
    } else if (r <= 49) {
        UseOnPick(20078, 0);
    } else {
        UseOnPick(20072, 0);
    }
}
