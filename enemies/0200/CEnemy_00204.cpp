#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 40, 5288, 1280, 1200, 1000, 1800, 120, 32, 100, 156, 70},
    {kTierOnly, 10, 111, 40000, 11000, 12000, 11000, 36000, 386, 32, 100, 2220, 780},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 40,
    .races = RaceBits(1, 5),
    .elements = {100, 60, 100, 100, 100, 60, 200, 100, 100},
    .ailments = {0, 0, 0, 0, 100, 100, 50},
    .debuffs = {0, 0, 50, 50, 100, 0, 0},
    .drops = {{269, 100}, {525, 400}, {573, 400}, {557, 500}},
};

}  // namespace

CEnemy_00204::CEnemy_00204(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 204, kRows, kTraits)
{
}

void CEnemy_00204::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20089, 1);
}
