#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 120, 1000000000, 10000, 1000000000, 10000, 1000000000, 640, 0, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/12_",
    .shadowScale = 50,
    .races = RaceBits(8),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {100, 1000, 100, 1000, 100, 100, 1000},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
    .drops = {},
};

}  // namespace

CEnemy_09359::CEnemy_09359(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9359, kRows, kTraits)
{
}

void CEnemy_09359::ChooseAction()
{
    // Only a shell: its one action hands the fight to the body and its arms.
    DrawChance();
    AdvanceTurn();
    Use(20126, kOnSelf);
}
