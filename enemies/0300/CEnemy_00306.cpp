#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 90, 65000, 114514, 25000, 12800, 25000, 360, 0, 300, 15000, 2500},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 120,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 100, 100, 60, 500, 60, 100, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 90},
    .debuffs = {100, 0, 100, 0, 33, 100, 100},
    .drops = {{291, 240}, {521, 1600}, {512, 1200}},
};

}  // namespace

CEnemy_00306::CEnemy_00306(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 306, kRows, kTraits)
{
}

void CEnemy_00306::ChooseAction()
{
    const int turn = AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    if (turn % 2 == 1) {
        UseOnSelf(10060);
    } else {
        UseOnPick(20134, 0);
    }
}
