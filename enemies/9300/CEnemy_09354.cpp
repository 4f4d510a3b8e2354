#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 152, 2568000, 24000, 128000, 24000, 128000, 600, 8, 120, 172200, 35560},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/00_",
    .shadowScale = 100,
    .races = RaceBits(0, 11),
    .elements = {100, 60, 100, 60, 200, 200, 200, 200, 100},
    .ailments = {80, 100, 40, 80, 40, 40, 300},
    .debuffs = {40, 50, 40, 50, 75, 50, 50},
    .drops = {{319, 10000}},
};

constexpr ChanceAction kWithStones[] = {
    {23, 20018, 1},
    {46, 20092, 1},
    {69, 20091, 1},
    {90, 20062, 0},
    {100, 20098, 0},
};

constexpr ChanceAction kAlone[] = {
    {11, 20018, 1},
    {22, 20092, 1},
    {33, 20091, 1},
    {44, 20062, 0},
    {55, 20098, 0},
    {66, 20171, 0},
    {77, 20100, 0},
    {88, 20085, 0},
    {100, 20023, 0},
};

}  // namespace

CEnemy_09354::CEnemy_09354(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9354, kRows, kTraits)
{
}

void CEnemy_09354::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    const int standing = EnemySlotsHeld();
    if (SwitchWord(10, 0, 1)) return Use(20159, kOnSelf);
    if (t % 2 == 0) {
        // Its stones lend it their guard; alone it quickens instead.
        if (standing >= 2) return Use(20045, kOnSelf, 3 * (standing - 1));
        stats[StatAgility] = 900;
        return Use(20170, kOnSelf);
    }
    if (standing >= 2) {
        UseByChance(r, kWithStones);
        return;
    }
    // Alone, a body changed far either way is set right first.
    const int changes = StatusSum(10, 14);
    if (changes >= 150 || changes <= -75) return Use(20160, 0);
    UseByChance(r, kAlone);
}
