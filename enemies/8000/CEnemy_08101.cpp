/*
 * Area boss 8101 alternates: 10060 on itself on odd turns, and 20133 on mode 0 on even turns;
 * chance plays no part.
 */
#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 40, 36000, 1000, 3200, 2120, 3200, 124, 1, 120, 2400, 796},
};

// The elements are 8100's with the first two values swapped.
constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 100,
    .races = RaceBits(8),
    .elements = {50, 500, 100, 300, 500, 100, 300, 100, 100},
    .ailments = {100, 100, 100, 0, 100, 100, 100},
    .debuffs = {0, 0, 0, 0, 100, 50, 50},
    .drops = {{272, 640}, {528, 1280}, {542, 960}, {521, 2400}},
};

}  // namespace

CEnemy_08101::CEnemy_08101(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8101, kRows, kTraits)
{
}

void CEnemy_08101::ChooseAction()
{
    DrawChance();
    const int t = AdvanceTurn();
    // Turns 1, 3 and 5 take 10060; turns 2, 4 and 6 fall through to 20133.
    if (t % 2 == 1) return Use(10060, kOnSelf);
    Use(20133, 0);
}
