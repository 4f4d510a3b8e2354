#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 116, 1888200, 15800, 88000, 8000, 44000, 1680, 20, 150, 84000, 28400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9032, loaded by the constructor
    .shadowScale = 50,
    .races = RaceBits(0, 5, 6),
    .elements = {100, 100, 160, 160, 160, 80, 80, 80, 100},
    .ailments = {200, 60, 20, 20, 100, 60, 100},
    .debuffs = {75, 33, 100, 33, 100, 48, 0},
    .drops = {},
};

constexpr ChanceAction kOddTurns[] = {
    {60, 20030, 0, 20},
    {100, 20031, 0, 20},
};

}  // namespace

CEnemy_09302::CEnemy_09302(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9302, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/03_", 9032);
}

void CEnemy_09302::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) {
        UseByChance(r, kOddTurns);
        return;
    }
    Use(20015, 0);
}
