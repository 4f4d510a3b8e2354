#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 76, 17240, 5500, 7200, 5500, 7200, 176, 48, 100, 768, 140},
    {kTierOnly, 2, 82, 20800, 6500, 8000, 6500, 8000, 188, 48, 100, 820, 160},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 40,
    .races = RaceBits(11, 12),
    .elements = {60, 60, 100, 100, 100, 200, 100, 100, 100},
    .ailments = {50, 50, 20, 20, 20, 20, 20},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
    .drops = {{276, 200}, {535, 240}, {580, 600}},
};

}  // namespace

CEnemy_00291::CEnemy_00291(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 291, kRows, kTraits)
{
}

void CEnemy_00291::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    // Left alone it fights; beside others it keeps to itself.
    if (EnemySlotsHeld() == 1) {
        UseOnPick(20062, 0);
    } else {
        UseOnSelf(20079);
    }
}
