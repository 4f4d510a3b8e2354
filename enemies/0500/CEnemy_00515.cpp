#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 218, 65536, 2400, 48000, 24000, 48000, 1580, 120, 100, 59999, 19999},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/50_",
    .shadowScale = 40,
    .races = RaceBits(1, 3),
    .elements = {50, 100, 100, 200, 100, 100, 200, 100, 100},
    .ailments = {0, 80, 0, 80, 0, 0, 40},
    .debuffs = {80, 80, 80, 80, 80, 80, 80},
    .drops = {{591, 320}, {545, 1000}},
};

}  // namespace

CEnemy_00515::CEnemy_00515(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 515, kRows, kTraits)
{
}

void CEnemy_00515::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The urge to flee is a draw of its own, the same on every turn.
    const int s = DrawChance();
    if (s <= 32) {
        UseOnSelf(10071);
    } else if (r <= 49) {
        UseOnPick(20017, 0);
    } else {
        UseOnPick(20013, 0);
    }
}
