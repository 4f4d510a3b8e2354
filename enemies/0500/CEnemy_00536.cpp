#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 190, 195600, 7200, 12000, 31220, 138800, 1280, 24, 132, 14999, 2955},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48+_",
    .shadowScale = 40,
    .races = RaceBits(1, 2),
    .elements = {100, 150, 50, 100, 500, 50, 250, 50, 100},
    .ailments = {0, 0, 0, 0, 50, 200, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{369, 240}, {584, 320}, {556, 540}, {557, 720}},
};

}  // namespace

CEnemy_00536::CEnemy_00536(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 536, kRows, kTraits)
{
}

void CEnemy_00536::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20062, 1);
}
