#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 68, 480000, 1600, 6400, 3440, 9600, 230, 2, 120, 18566, 6400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/15_",
    .shadowScale = 100,
    .races = RaceBits(1),
    .elements = {100, 100, 100, 50, 500, 100, 100, 100, 100},
    .ailments = {75, 100, 80, 80, 32, 32, 200},
    .debuffs = {10, 0, 10, 0, 10, 10, 10},
    .drops = {{288, 3300}, {286, 3300}, {504, 5000}, {509, 5000}},
};

constexpr ChanceAction kTable[] = {
    {20, 20093, 0},
    {60, 20102, 1},
    {85, 20101, 0},
    {100, 20018, 1},
};

}  // namespace

CEnemy_09151::CEnemy_09151(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9151, kRows, kTraits)
{
}

void CEnemy_09151::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (OnceBelow(10, 25)) return Use(20112, 0);
    if (SwitchWord(10, 1, 2)) return Use(719, kOnSelf);
    // Every third turn belongs to its cleansing: with nothing lowered it queues nothing and,
    // its gauge still full, is asked again at once.
    if (t % 3 == 0) {
        if (AnyStatusBelow(10, 14, 0)) Use(718, kOnSelf);
        return;
    }
    if (IsHpBelowPercent(25) && DrawChance() < 20) return Use(719, 0);
    if (OnceBelow(11, 55)) return Use(716, 0);
    if (IsHpBelowPercent(55) && DrawChance() < 20) return Use(716, 0);
    if (OnceBelow(12, 77)) return Use(715, 0);
    if (IsHpBelowPercent(77) && DrawChance() < 20) return Use(715, 0);
    UseByChance(r, kTable);
}
