/*
 * Story boss 9002 spends 528 and a self-cast 10060 at OnceBelow marks, and links each 10060 to a
 * 527 through SwitchWord. Otherwise it picks one of two tables by IsHpBelowPercent(60).
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 6, 3580, 132, 128, 50, 128, 140, 6, 112, 200, 188},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/01_",
    .shadowScale = 50,
    .races = RaceBits(0, 2),
    .elements = {100, 150, 100, 100, 75, 400, 66, 128, 100},
    .ailments = {20, 80, 0, 40, 20, 0, 500},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{513, 10000}, {555, 10000}, {506, 10000}, {541, 5000}, {255, 2500}},
};

// An even 50-point split between 10000 and 525.
constexpr ChanceAction kHealthy[] = {
    {50, 10000, 0},
    {100, 525, 0},
};

// Steps of 43, 43 and 14; 528 appears only here and at the first mark.
constexpr ChanceAction kWounded[] = {
    {43, 10000, 0},
    {86, 525, 0},
    {100, 528, 0},
};

}  // namespace

CEnemy_09002::CEnemy_09002(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9002, kRows, kTraits)
{
}

void CEnemy_09002::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (OnceBelow(10, 80)) return Use(528, 0);
    if (OnceBelow(11, 60)) return Use(10060, kOnSelf);
    // Word 11 serves both the 60 mark and this SwitchWord, and word 12 does the same for the 20
    // mark, so each 10060 check has its own 527 follow-up.
    if (SwitchWord(11, 1, 2)) return Use(527, 0);
    if (OnceBelow(12, 20)) return Use(10060, kOnSelf);
    if (SwitchWord(12, 1, 2)) return Use(527, 0);
    if (IsHpBelowPercent(60)) {
        UseByChance(r, kWounded);
    } else {
        UseByChance(r, kHealthy);
    }
}
