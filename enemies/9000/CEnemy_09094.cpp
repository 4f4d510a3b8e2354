#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 42, 60000, 1280, 8000, 960, 8000, 194, 2, 100, 4800, 848},
    {kTierOnly, 2, 80, 160000, 5000, 20000, 5000, 20000, 288, 2, 150, 18000, 3980},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,
    .shadowScale = 80,
    .races = RaceBits(0, 11),
    .elements = {100, 100, 100, 100, 200, 200, 200, 150, 100},
    .ailments = {72, 100, 0, 100, 100, 0, 10000},
    .debuffs = {60, 0, 60, 0, 100, 0, 0},
    .drops = {{277, 3300}, {264, 5000}},
};

constexpr ChanceAction kTable[] = {
    {20, 10000, 0},
    {40, 20057, 0},
    {60, 695, 0},
    {80, 20078, 0},
    {100, 20033, 0},
};

}  // namespace

CEnemy_09094::CEnemy_09094(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9094, kRows, kTraits)
{
    // The second meeting, at tier 2, pays a third drop and shows the picture of 9123; the
    // first shows that of 9061. The compendium's list line loads none.
    if (tier >= 2) AddDropItem(293, 10000);
    if (tier == 1) LoadPictureFrom("img1/Enemy/06_");
    if (tier == 2) LoadPictureFrom("img1/Enemy/12_");
}

CEnemy_09094::CEnemy_09094(CBattleManager* battle, int slot, int tier, int number, const FieldEnemyRow* rows, int rowCount,
                           const FieldEnemyTraits& traits)
    : CBossEnemy(battle, slot, tier, number, rows, rowCount, traits)
{
}

void CEnemy_09094::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (OpeningSteps()) return;
    const int buffed = FrontSlotBuffedBy(100);
    if (buffed >= 0) return UseOnSlot(697, buffed);
    UseByChance(r, kTable);
}

bool CEnemy_09094::OpeningSteps()
{
    if (aiScratch[kTurnWord] == 1) {
        Use(698, kOnSelf);
        return true;
    }
    // Words 10 and 11 each serve twice: the concentrate, then 20111 on the turn after it.
    if (OnceBelow(10, 70)) {
        Use(10060, kOnSelf);
        return true;
    }
    if (SwitchWord(10, 1, 2)) {
        Use(20111, 0);
        return true;
    }
    if (OnceBelow(12, 50)) {
        Use(698, kOnSelf);
        return true;
    }
    if (OnceBelow(11, 30)) {
        Use(10060, kOnSelf);
        return true;
    }
    if (SwitchWord(11, 1, 2)) {
        Use(20111, 0);
        return true;
    }
    return false;
}
