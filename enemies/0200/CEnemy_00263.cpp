#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 65, 12800, 2088, 4000, 2388, 7200, 200, 0, 100, 542, 110},
    {kTierOnly, 2, 71, 12800, 2400, 4000, 2760, 7200, 212, 0, 100, 650, 124},
    {kTierOnly, 3, 160, 154560, 18400, 32200, 35322, 100000, 658, 20, 128, 4550, 1899},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(2, 4),
    .elements = {100, 100, 100, 200, 50, 50, 500, 100, 100},
    .ailments = {0, 40, 0, 40, 100, 100, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{266, 400}, {550, 400}, {564, 500}},
};

}  // namespace

CEnemy_00263::CEnemy_00263(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 263, kRows, kTraits)
{
}

void CEnemy_00263::ChooseAction()
{
    const int turn = AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    if (turn % 2 == 1) {
        UseOnPick(20105, 0);
    } else {
        UseOnPick(20106, 0);
    }
}
