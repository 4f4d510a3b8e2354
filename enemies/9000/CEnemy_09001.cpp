#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 4, 1680, 144, 80, 0, 120, 110, 10, 128, 80, 120},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/01_",
    .shadowScale = 50,
    .races = RaceBits(1, 4, 9),
    .elements = {60, 100, 100, 200, 100, 100, 100, 60, 100},
    .ailments = {10, 33, 60, 33, 0, 40, 50},
    .debuffs = {10, 10, 10, 10, 10, 10, 10},
    .drops = {{513, 2500}, {563, 10000}, {506, 10000}, {253, 2500}},
};

constexpr ChanceAction kTable[] = {
    {40, 10000, 0},
    {80, 20000, 0},
    {100, 20007, 0},
};

}  // namespace

CEnemy_09001::CEnemy_09001(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9001, kRows, kTraits)
{
}

void CEnemy_09001::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t == 1) return Use(20007, 0);
    if (t == 2) return Use(20006, 0);
    // 20007 charges; word 10 brings its release on the next turn.
    if (SwitchWord(10, 1, 0)) return Use(20006, 0);
    UseByChance(r, kTable);
    if (r >= 80) aiScratch[10] = 1;
}
