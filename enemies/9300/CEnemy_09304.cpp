#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 120, 1940000, 13600, 56000, 9000, 100000, 1360, 2, 96, 90000, 30000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9050, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(0, 1, 7),
    .elements = {200, 200, 100, 100, 120, 100, 100, 70, 100},
    .ailments = {60, 20, 40, 100, 0, 40, 200},
    .debuffs = {100, 0, 0, 0, 0, 0, 0},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {25, 20040, 0},
    {80, 20042, 0},
    {100, 20049, 0},
};

}  // namespace

CEnemy_09304::CEnemy_09304(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9304, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/05_", 9050);
}

void CEnemy_09304::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Each HP phase starts a run of eight turns in word 20: seven of 20050, then 20054. A phase
    // reached during a run waits for its end.
    if (ContinueRun(20, 20050, 20054, 0)) return;
    if (OnceBelow(10, 66) || OnceBelow(11, 30)) {
        aiScratch[20] = 1;
        return Use(10060, kOnSelf);
    }
    UseByChance(r, kTable);
}
