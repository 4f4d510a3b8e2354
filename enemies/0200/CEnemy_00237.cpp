/*
 * Enemy 237 is a single tier-10 row whose turn script picks randomly between two moves. Both moves
 * are passed 1 as the second UseOnPick argument.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 134, 87200, 100, 36000, 15800, 36000, 488, 4, 100, 3200, 1144},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/13_",
    .shadowScale = 50,
    .races = RaceBits(1, 2),
    .elements = {500, 50, 100, 100, 100, 100, 50, 100, 100},
    .ailments = {100, 100, 0, 0, 100, 100, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{305, 130}, {513, 700}, {540, 360}},
};

}  // namespace

CEnemy_00237::CEnemy_00237(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 237, kRows, kTraits)
{
}

void CEnemy_00237::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The cut-off is 29 rather than 49: draws up to 29 use 20096, and the rest, such as 30, use
    // 20010.
    if (r <= 29) {
        UseOnPick(20096, 1);
    } else {
        UseOnPick(20010, 1);
    }
}
