/*
 * Defines boss 9120 with one tier, two drops and a seven-line chance table. Each turn it raises
 * its magic by 80 before choosing. It uses 20112 once when HP first falls below 40 %, and
 * otherwise draws from the table.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 54, 108800, 1240, 16000, 1340, 8000, 200, 0, 100, 6000, 600},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/12_",
    .shadowScale = 100,
    .races = RaceBits(8, 11),
    .elements = {100, 60, 100, 60, 150, 200, 200, 200, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 100},
    .debuffs = {60, 0, 60, 0, 100, 50, 50},
    .drops = {{283, 3300}, {504, 5000}},
};

constexpr ChanceAction kTable[] = {
    {14, 20063, 0},
    {28, 20065, 0},
    {42, 20092, 1},
    {56, 20062, 0},
    {70, 20085, 0},
    {85, 20024, 1},
    {100, 20025, 0},
};

}  // namespace

CEnemy_09120::CEnemy_09120(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9120, kRows, kTraits)
{
}

void CEnemy_09120::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    GrowStat(StatMagic, 80);
    if (OnceBelow(10, 40)) return Use(20112, 0);
    // A draw of 30 passes the bounds 14 and 28 and lands on {42, 20092, 1}.
    UseByChance(r, kTable);
}
