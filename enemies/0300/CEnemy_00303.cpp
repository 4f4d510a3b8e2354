#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 88, 69900, 6000, 3200, 7000, 32000, 240, 20, 128, 13800, 2260},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 120,
    .races = RaceBits(0, 1, 11),
    .elements = {100, 100, 300, 50, 75, 200, 100, 100, 100},
    .ailments = {0, 80, 20, 50, 0, 200, 90},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{295, 240}, {536, 720}},
};

}  // namespace

CEnemy_00303::CEnemy_00303(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 303, kRows, kTraits)
{
}

void CEnemy_00303::ChooseAction()
{
    const int turn = AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    if (turn == 1 || turn == 5) {
        UseOnPick(20041, 0);
    } else {
        UseOnPick(20014, 1);
    }
}
