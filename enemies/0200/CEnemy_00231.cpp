#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 53, 6660, 1440, 2220, 1440, 2220, 188, 5, 105, 360, 78},
    {kTierOnly, 2, 58, 7992, 1540, 2740, 1680, 2740, 194, 5, 105, 424, 98},
    {kTierOnly, 10, 143, 56666, 16000, 36000, 5000, 36000, 560, 5, 105, 3840, 1920},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 66,
    .races = RaceBits(1, 11),
    .elements = {500, 50, 100, 100, 50, 100, 100, 150, 100},
    .ailments = {0, 0, 100, 100, 50, 100, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{269, 100}, {512, 400}, {509, 200}, {529, 500}},
};

}  // namespace

CEnemy_00231::CEnemy_00231(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 231, kRows, kTraits)
{
}

void CEnemy_00231::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // On the first turn one draw decides both whether it opens with its self skill and, if
    // not, what it uses instead.
    if (turn == 1 && r <= 89) {
        UseOnSelf(20094);
    } else if (r <= 19) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20095, 0);
    }
}
