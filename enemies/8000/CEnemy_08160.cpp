#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 124, 1440000, 8650, 3200, 8250, 3200, 354, 1, 160, 32200, 6600},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 100,
    .races = RaceBits(2, 9),
    .elements = {66, 150, 100, 100, 150, 50, 1000, 100, 100},
    .ailments = {77, 77, 44, 77, 200, 200, 200},
    .debuffs = {66, 66, 66, 66, 66, 66, 66},
    .drops = {{284, 10000}},
};

constexpr ChanceAction kTable[] = {
    {12, 20023, 0},
    {25, 20033, 0},
    {37, 20047, 0, 4},
    {50, 20049, 0},
    {62, 20083, 0},
    {75, 20103, 0},
    {87, 20116, 0},
    {100, 20108, 1},
};

}  // namespace

CEnemy_08160::CEnemy_08160(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8160, kRows, kTraits)
{
}

void CEnemy_08160::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) return Use(20045, kOnSelf, 12);
    // Its two strongest skills get a draw of their own, each only once its HP has fallen so far.
    if (IsHpBelowPercent(40) && DrawChance() < 8) return Use(20113, 0);
    if (IsHpBelowPercent(70) && DrawChance() < 10) return Use(20115, 0);
    UseByChance(r, kTable);
}
