#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 25, 29800, 520, 800, 400, 1200, 280, 2, 100, 1280, 640},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/05_",
    .shadowScale = 100,
    .races = RaceBits(0, 1, 7),
    .elements = {200, 200, 100, 100, 120, 100, 100, 70, 100},
    .ailments = {60, 80, 40, 100, 0, 40, 200},
    .debuffs = {0, 0, 0, 0, 50, 0, 0},
    .drops = {{268, 3300}, {803, 3300}, {512, 6600}, {570, 6600}, {542, 10000}},
};

constexpr ChanceAction kTable[] = {
    {20, 10000, 0},
    {60, 20042, 0},
    {85, 20049, 0},
    {100, 20013, 0},
};

}  // namespace

CEnemy_09050::CEnemy_09050(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9050, kRows, kTraits)
{
}

void CEnemy_09050::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Each HP phase starts a run of eight turns in word 20: seven of 20050, then 20054.
    if (ContinueRun(20, 20050, 20054, 0)) return;
    if (OnceBelow(10, 66) || OnceBelow(11, 30)) {
        aiScratch[20] = 1;
        return Use(10060, kOnSelf);
    }
    UseByChance(r, kTable);
}
