/*
 * Boss shadow 2028: it calls up helpers on turn 1, then runs three OnceBelow checks (with 75, 60
 * and 30). After those it may call helpers again, and finally it chooses the wounded or healthy
 * table at the 40 % HP mark.
 */
#include "enemies/2000/ShadowForms2000.h"

#include "Kit.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 195, 4841120, 16720, 20000, 41800, 67200, 740, 48, 128, 234400, 50000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C28_",
    .shadowScale = 60,
    .races = RaceBits(0, 2),
    .elements = {200, 80, 70, 100, 200, 100, 100, 100, 100},
    .ailments = {32, 80, 0, 150, 32, 0, 500},
    .debuffs = {20, 20, 20, 20, 80, 50, 50},
};

constexpr ChanceAction kWounded[] = {
    {10, 20010, 1},
    {45, 635, 3},
    {60, 637, 0},
    {70, 20093, 0},
    {90, 636, 0},
    {95, 20063, 0},
    {100, 20011, 0},
};

constexpr ChanceAction kHealthy[] = {
    {20, 20010, 1},
    {40, 635, 3},
    {60, 20092, 1},
    {73, 20063, 0},
    {86, 20011, 0},
    {100, 637, 0},
};

}  // namespace

CEnemy_2028::CEnemy_2028(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2028, kRows, kTraits)
{
}

void CEnemy_2028::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t == 1) return Use(20135, kOnSelf, 2);
    // These are checked in this order and each match ends the turn, so no more than one of 638,
    // 636 and 638 is used per turn.
    if (OnceBelow(10, 75)) return Use(638, 0);
    if (OnceBelow(11, 60)) return Use(636, 0);
    if (OnceBelow(12, 30)) return Use(638, 0);
    // Calls up helpers the more readily the fewer stand beside it: 80 % alone, none with four.
    const int others = EnemySlotsHeld() - 1;
    // With two others the bound is 40, and with more than four it goes negative.
    if (GetRand(99) < 80 - 20 * others) return Use(20135, kOnSelf, 2);
    if (IsHpBelowPercent(40)) {
        UseByChance(r, kWounded);
    } else {
        UseByChance(r, kHealthy);
    }
}
