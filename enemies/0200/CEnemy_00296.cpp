#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 81, 32720, 10, 640, 6666, 6400, 174, 0, 132, 945, 168},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 66,
    .races = RaceBits(2, 11),
    .elements = {200, 200, 200, 200, 60, 60, 60, 60, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 100},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
    .drops = {{286, 100}, {578, 600}, {516, 600}},
};

}  // namespace

CEnemy_00296::CEnemy_00296(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 296, kRows, kTraits)
{
}

void CEnemy_00296::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20115, 0);
}
