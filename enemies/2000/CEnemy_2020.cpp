#include "enemies/2000/ShadowForms2000.h"

#include "Kit.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 160, 2280000, 28800, 61200, 18800, 54400, 800, 12, 112, 108800, 25600},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C20_",
    .shadowScale = 40,
    .races = RaceBits(2, 9),
    .elements = {144, 144, 144, 144, 88, 70, 70, 100, 100},
    .ailments = {60, 100, 60, 100, 60, 60, 500},
    .debuffs = {25, 25, 25, 25, 25, 25, 25},
};

constexpr ChanceAction kBlows[] = {
    {33, 10000, 0},
    {66, 20040, 0},
    {100, 20171, 0},
};

constexpr ChanceAction kSpells[] = {
    {22, 595, 0},
    {77, 596, 0},
    {100, 597, 0},
};

}  // namespace

CEnemy_2020::CEnemy_2020(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2020, kRows, kTraits)
{
}

void CEnemy_2020::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 5 == 0) return Use(598, kOnSelf);
    // The more HP it keeps, the likelier it trades blows instead of casting.
    const int64_t p = HpPercentOf(*this) - 10;
    const int q = GetRand(99);
    UseByChance(r, q < p ? kBlows : kSpells);
}
