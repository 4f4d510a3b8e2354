#include "enemies/2100/AbyssForms2100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    1980, 100, 88, 100, 176, 124, 8, 132, 3600, 240,
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C01_",
    .shadowScale = 88,
    .races = RaceBits(0, 2),
    .elements = {110, 110, 110, 110, 66, 500, 250, 110, 100},
    .ailments = {25, 105, 50, 90, 50, 75, 500},
    .debuffs = {90, 90, 90, 90, 90, 0, 0},
};

constexpr ChanceAction kTable[] = {
    {25, 500, 0},
    {50, 501, 0},
    {65, 502, kOnSelf},
    {75, 20036, 0},
    {85, 20020, 0, 11},
    {100, 20103, 0},
};

constexpr int kRecoveryDue = 10;  // set by each table turn: below 60 % HP the next turn recovers

}  // namespace

CEnemy_2101::CEnemy_2101(CBattleManager* battle, int slot, int tier)
    : CCorridorBossEnemy(battle, slot, tier, 2101, kRow, 1, kTraits)
{
}

void CEnemy_2101::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (IsHpBelowPercent(60) && SwitchWord(kRecoveryDue, 1, 0)) return Use(20218, kOnSelf);
    if (OnceBelow(20, 70)) return Use(503, kOnSelf, 80);
    if (OnceBelow(30, 25)) return Use(501, 0, 9);
    aiScratch[kRecoveryDue] = 1;
    UseByChance(r, kTable);
}
