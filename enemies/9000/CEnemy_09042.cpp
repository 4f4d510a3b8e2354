#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 20, 18344, 480, 800, 400, 800, 124, 2, 108, 880, 400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 50,
    .races = RaceBits(0),
    .elements = {1000, 60, 80, 100, 100, 80, 200, 100, 100},
    .ailments = {20, 60, 40, 60, 0, 0, 200},
    .debuffs = {20, 20, 20, 20, 40, 20, 20},
    .drops = {{539, 10000}, {540, 3300}, {14, 5000}, {805, 5000}},
};

constexpr ChanceAction kAboveHalf[] = {
    {15, 20011, 1},
    {30, 20012, 0},
    {45, 10000, 0},
    {60, 20028, 0},
    {80, 20042, 0},
    {100, 580, 0},
};

constexpr ChanceAction kHalfOrLess[] = {
    {10, 20011, 1},
    {20, 10000, 0},
    {50, 580, 0},
    {75, 20028, 0},
    {100, 20012, 0},
};

}  // namespace

CEnemy_09042::CEnemy_09042(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9042, kRows, kTraits)
{
}

void CEnemy_09042::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) return Use(20045, kOnSelf, 6);
    // Word 20 is raised by the battle when it gets up from its first fall: its second life
    // knows one attack.
    if (aiScratch[20] == 1) return Use(582, 0);
    if (OnceBelow(10, 75)) return Use(581, 0);
    if (OnceBelow(11, 25)) return Use(581, 0);
    if (OnceBelow(12, 30)) return Use(20043, 0);
    if (IsHpAbovePercent(50)) {
        UseByChance(r, kAboveHalf);
    } else {
        UseByChance(r, kHalfOrLess);
    }
}
