/*
 * Defines enemy 9078, the other unit that 9076's summon places. It yields no EXP, money or drops,
 * and each turn it picks one of two actions on target 0 by chance.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

// The tier-2 row lifts HP from 3600 to 360000 and mind from 1800 to 30000.
constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 25, 3600, 100, 600, 580, 1800, 100, 2, 120, 0, 0},
    {kTierOnly, 2, 170, 360000, 28800, 5000, 100, 30000, 500, 10, 125, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 40,
    .races = RaceBits(0, 8),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {100, 40, 0, 100, 100, 100, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {},
};

// Spans of 33 and 67, so 20011 is about twice as likely as 20093.
constexpr ChanceAction kTable[] = {
    {33, 20093, 0},
    {100, 20011, 0},
};

}  // namespace

CEnemy_09078::CEnemy_09078(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9078, kRows, kTraits)
{
}

void CEnemy_09078::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}
