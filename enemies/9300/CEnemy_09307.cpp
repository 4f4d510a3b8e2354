#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 126, 2780000, 100, 60000, 36000, 1000000, 540, 0, 200, 120000, 32000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9140, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(2, 9),
    .elements = {100, 100, 100, 100, 500, 100, 50, 50, 100},
    .ailments = {100, 100, 100, 40, 100, 0, 200},
    .debuffs = {0, 0, 0, 1000, 0, 0, 0},
    .drops = {},
};

}  // namespace

CEnemy_09307::CEnemy_09307(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9307, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/14_", 9140);
}

void CEnemy_09307::ChooseAction()
{
    // The draw is made though nothing here reads it: the turns strictly alternate.
    DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) return Use(20138, kOnSelf, 120);
    Use(20115, 0);
}
