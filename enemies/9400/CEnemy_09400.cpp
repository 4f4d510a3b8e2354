/*
 * Boss 9400 has one stat row and three drops. After the turn count advances, each turn's draw r
 * picks from a four-row cumulative table.
 */
#include "enemies/9400/Bosses9400.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 240, 1440000, 99999, 650000, 19999, 450000, 760, 5, 100, 500000, 88000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/50_",
    .shadowScale = 100,
    .races = RaceBits(8, 9, 10),
    .elements = {150, 150, 150, 150, 50, 60, 250, 200, 100},
    .ailments = {20, 100, 40, 1000, 40, 40, 1000},
    .debuffs = {100, 200, 100, 0, 200, 100, 100},
    .drops = {{378, 3300}, {397, 2500}, {576, 5000}},
};

// Three rows pass levels: r under 16 uses 20090 at mode 3 and level 10, and r = 70 reaches 20189
// at level 30.
constexpr ChanceAction kTable[] = {
    {16, 20090, 3, 10},
    {60, 20131, 0},
    {80, 20189, 0, 30},
    {100, 20190, 0, 50},
};

}  // namespace

CEnemy_09400::CEnemy_09400(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9400, kRows, kTraits)
{
}

void CEnemy_09400::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}
