#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 186, 312522, 25600, 12000, 25600, 12000, 1799, 8, 256, 12440, 3444},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48+_",
    .shadowScale = 40,
    .races = RaceBits(5, 11),
    .elements = {100, 100, 50, 100, 200, 50, 500, 50, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 500},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
    .drops = {{345, 300}, {373, 200}, {593, 500}, {578, 500}},
};

}  // namespace

CEnemy_00537::CEnemy_00537(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 537, kRows, kTraits)
{
}

void CEnemy_00537::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20107, 0, 15);
}
