#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 29, 22000, 555, 3600, 700, 3600, 90, 0, 108, 1850, 650},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 50,
    .races = RaceBits(3, 7, 8),
    .elements = {300, 200, 50, 100, 100, 100, 50, 200, 100},
    .ailments = {0, 80, 0, 40, 0, 0, 200},
    .debuffs = {0, 100, 0, 100, 0, 50, 50},
    .drops = {{211, 5000}, {219, 5000}, {503, 5000}, {531, 5000}, {572, 5000}},
};

constexpr ChanceAction kTable[] = {
    {20, 20035, 0},
    {40, 20036, 0},
    {60, 20012, 1},
    {80, 20013, 1},
    {100, 20048, 1},
};

}  // namespace

CEnemy_09060::CEnemy_09060(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9060, kRows, kTraits)
{
}

void CEnemy_09060::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // From turn 3 every odd turn sheds its shell: defence and mind fall by 300, never below 300.
    if (t >= 3 && t % 2 == 1) {
        Use(20053, kOnSelf);
        LowerStat(StatDefence, 300, 300);
        LowerStat(StatMind, 300, 300);
        return;
    }
    UseByChance(r, kTable);
}
