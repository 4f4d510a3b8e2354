/*
 * Boss 9402 alternates between two kinds of turn. Odd turns go to its guard skills. Even turns run
 * two one-shot steps held in word 10, then draw from a table chosen by HP.
 */
#include "enemies/9400/Bosses9400.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 488, 19200000, 550000, 400000, 300000, 340000, 2400, 6, 124, 3505000, 650000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48_",
    .shadowScale = 60,
    .races = RaceBits(8, 11),
    .elements = {70, 100, 50, 100, 100, 200, 200, 200, 100},
    .ailments = {50, 88, 0, 110, 200, 0, 1000},
    .debuffs = {300, 30, 300, 30, 300, 300, 300},
    .drops = {},
};

constexpr ChanceAction kHealthy[] = {
    {30, 10000, 3},
    {50, 20174, 3},
    {60, 20103, 0},
    {70, 20039, 0},
    {80, 20055, 0},
    {90, 20108, 0},
    {100, 20182, 0},
};

constexpr ChanceAction kWounded[] = {
    {30, 10000, 3},
    {55, 20174, 3},
    {70, 20103, 0},
    {85, 20039, 0},
    {100, 20182, 0, 5},
};

}  // namespace

CEnemy_09402::CEnemy_09402(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9402, kRows, kTraits)
{
}

void CEnemy_09402::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Odd turns keep its guard: renewed while raised, else raised again.
    if (t % 2 == 1) {
        if (status[11].value > 0 || status[13].value > 0) return Use(20192, kOnSelf, 16);
        return Use(20193, kOnSelf);
    }
    // Word 10 steps from 0 to 1 here on the first even turn under 30 % HP, and from 1 to 2 on the
    // next even turn. So 20194 at level 14 follows 10060 only after it, and neither repeats while
    // word 10 stays at 2.
    if (OnceBelow(10, 30)) return Use(10060, kOnSelf);
    if (SwitchWord(10, 1, 2)) return Use(20194, 0, 14);
    IsHpBelowPercent(50) ? UseByChance(r, kWounded) : UseByChance(r, kHealthy);
}
