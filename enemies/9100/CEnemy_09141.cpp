/*
 * Defines 9141. It uses 708 on turn 1, then 706 once below 70 % and 707 once below 50 %. Below 30
 * % it charges with 10060, then uses 708 on the next turn. Otherwise it draws from one of two
 * tables, chosen by whether HP is below half.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 64, 394400, 1400, 4000, 2980, 8000, 210, 8, 128, 14999, 4999},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/14_",
    .shadowScale = 100,
    .races = RaceBits(2),
    .elements = {50, 100, 50, 100, 100, 300, 300, 100, 100},
    .ailments = {60, 90, 72, 72, 0, 0, 1000},
    .debuffs = {60, 60, 60, 60, 0, 60, 60},
    .drops = {{24, 3300}, {262, 10000}, {288, 3300}},
};

// A draw of 20 falls under 34 and picks 705 on target 1.
constexpr ChanceAction kAboveHalf[] = {
    {34, 705, 1},
    {45, 20108, 1},
    {56, 20022, 1},
    {67, 20074, 1},
    {78, 20023, 0},
    {89, 20065, 0},
    {100, 20063, 0},
};

// Below half, 706 and 707 join the table. A draw of 60 falls between 52 and 64 and picks 706.
constexpr ChanceAction kBelowHalf[] = {
    {16, 705, 1},
    {28, 20107, 1},
    {40, 20108, 1},
    {52, 20023, 1},
    {64, 706, 0},
    {76, 707, 0},
    {88, 20065, 0},
    {100, 20063, 0},
};

}  // namespace

CEnemy_09141::CEnemy_09141(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9141, kRows, kTraits)
{
}

void CEnemy_09141::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t == 1) return Use(708, 0);
    if (OnceBelow(10, 70)) return Use(706, 0);
    if (OnceBelow(11, 50)) return Use(707, 0);
    if (OnceBelow(12, 30)) return Use(10060, kOnSelf);
    if (SwitchWord(12, 1, 2)) return Use(708, 0);
    if (!IsHpBelowPercent(50)) {
        UseByChance(r, kAboveHalf);
    } else {
        UseByChance(r, kBelowHalf);
    }
}
