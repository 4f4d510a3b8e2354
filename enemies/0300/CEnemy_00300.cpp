/*
 * Defines enemy 300, whose script opens with a fixed action on its first counted turn and
 * afterwards chooses among five picked-target actions by chance.
 */
#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 85, 92000, 7820, 16000, 10, 8000, 258, 16, 100, 12480, 2240},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 120,
    .races = RaceBits(4, 11),
    .elements = {60, 300, 100, 100, 100, 150, 150, 150, 100},
    .ailments = {0, 70, 0, 70, 80, 0, 90},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
    .drops = {{4, 240}, {517, 1000}},
};

}  // namespace

CEnemy_00300::CEnemy_00300(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 300, kRows, kTraits)
{
}

void CEnemy_00300::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // Only the turn that AdvanceTurn reports as 1 takes this branch, which passes 7 as a third
    // argument; the draw taken above goes unused on that turn.
    if (turn == 1) {
        UseOnPick(20105, 0, 7);
    } else if (r <= 29) {
        UseOnPick(10000, 0);
    } else if (r <= 54) {
        UseOnPick(20097, 0);
    } else if (r <= 79) {
        UseOnPick(20046, 0);
    } else if (r <= 89) {
        UseOnPick(20028, 0);
    } else {
        UseOnPick(20033, 0);
    }
}
