#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 124, 37500, 1000, 15000, 6000, 15000, 530, 0, 100, 2700, 1000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/07_",
    .shadowScale = 40,
    .races = RaceBits(5, 12),
    .elements = {100, 100, 100, 100, 100, 50, 50, 100, 100},
    .ailments = {100, 100, 50, 0, 100, 100, 50},
    .debuffs = {50, 50, 0, 50, 50, 50, 50},
    .drops = {{307, 150}, {538, 350}},
};

}  // namespace

CEnemy_00184::CEnemy_00184(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 184, kRows, kTraits)
{
}

void CEnemy_00184::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(1330, 0);
}
