#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 46, 4134, 1500, 550, 100, 1100, 146, 20, 96, 305, 75},
    {kTierOnly, 10, 105, 25600, 11200, 12000, 100, 12000, 488, 24, 88, 1480, 400},
    {kTierOnly, 11, 199, 214000, 42120, 48000, 4800, 48000, 1400, 36, 88, 15800, 4120},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 40,
    .races = RaceBits(4, 5),
    .elements = {100, 100, 300, 66, 100, 100, 100, 66, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
    .drops = {{230, 100}, {565, 720}, {566, 200}, {508, 360}},
};

}  // namespace

CEnemy_00220::CEnemy_00220(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 220, kRows, kTraits)
{
}

void CEnemy_00220::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20086, 0);
}
