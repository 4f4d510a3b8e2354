#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 108, 44000, 7800, 40000, 8800, 16000, 500, 20, 90, 1888, 588},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/10_",
    .shadowScale = 40,
    .races = RaceBits(5),
    .elements = {100, 100, 500, 50, 100, 100, 66, 100, 100},
    .ailments = {100, 100, 0, 0, 100, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{286, 188}, {544, 388}, {528, 388}},
};

}  // namespace

CEnemy_00213::CEnemy_00213(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 213, kRows, kTraits)
{
}

void CEnemy_00213::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20015, 0);
}
