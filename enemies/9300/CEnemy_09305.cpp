#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 122, 880000, 6400, 200000, 19200, 200000, 600, 0, 108, 88880, 44440},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9060, loaded by the constructor
    .shadowScale = 50,
    .races = RaceBits(3, 7, 8),
    .elements = {300, 200, 50, 100, 100, 100, 50, 200, 100},
    .ailments = {100, 80, 0, 60, 0, 0, 200},
    .debuffs = {0, 200, 0, 200, 0, 50, 50},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {20, 20035, 0},
    {40, 20036, 0},
    {60, 20012, 1},
    {80, 20013, 1},
    {100, 20048, 1},
};

}  // namespace

CEnemy_09305::CEnemy_09305(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9305, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/06_", 9060);
}

void CEnemy_09305::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // From turn 3 every odd turn sheds its shell: defence and mind fall by 10000, never below
    // 100000.
    if (t >= 3 && t % 2 == 1) {
        Use(20053, kOnSelf);
        LowerStat(StatDefence, 10000, 100000);
        LowerStat(StatMind, 10000, 100000);
        return;
    }
    UseByChance(r, kTable);
}
