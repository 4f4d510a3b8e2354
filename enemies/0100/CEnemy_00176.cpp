#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 31, 480, 100, 3200, 1200, 3200, 88, 0, 100, 240, 100},
    {kTierOnly, 10, 117, 30000, 100, 80000, 18000, 10000, 412, 0, 108, 240, 100},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 30,
    .races = RaceBits(3),
    .elements = {200, 100, 100, 200, 50, 33, 77, 200, 100},
    .ailments = {0, 100, 0, 100, 0, 0, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{211, 160}, {553, 800}, {503, 1600}, {511, 2400}},
};

}  // namespace

CEnemy_00176::CEnemy_00176(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 176, kRows, kTraits)
{
}

void CEnemy_00176::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20016, 1);
}
