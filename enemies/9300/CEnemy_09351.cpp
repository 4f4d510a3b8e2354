#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 128, 1540000, 18000, 1000000, 12400, 1000000, 500, 0, 110, 666, 666},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/00_",
    .shadowScale = 100,
    .races = RaceBits(12),
    .elements = {200, 100, 100, 70, 200, 200, 500, 70, 100},
    .ailments = {0, 100, 100, 50, 100, 50, 200},
    .debuffs = {50, 0, 50, 0, 33, 50, 50},
    .drops = {{320, 0}},
};

constexpr StatWrite kShedShell[] = {{StatDefence, 48000}, {StatMind, 48000}};
constexpr int kEnemySlots = 5;

constexpr ChanceAction kTable[] = {
    {25, 20022, 0},
    {50, 20092, 0},
    {58, 20155, 0},
    {66, 20062, 0},
    {74, 20033, 0},
    {82, 20043, 0},
    {90, 20102, 0},
    {100, 20091, 0},
};

}  // namespace

CEnemy_09351::CEnemy_09351(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9351, kRows, kTraits)
{
    // The event's own copy counts as the first filling of slot 13, so the copies that 20154 puts
    // there later come at half the HP and less.
    aiScratch[21] = 1;
}

void CEnemy_09351::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Its first turn drops the shell it was built with and goes on to the same turn's choice.
    if (t == 1) WriteStats(kShedShell);
    if (EnemySlotsHeld() < kEnemySlots) return Use(20154, kOnSelf);
    UseByChance(r, kTable);
}
