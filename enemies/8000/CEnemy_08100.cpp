#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 40, 36000, 1000, 3200, 2340, 3200, 100, 1, 120, 2400, 796},
    {kTierOnly, 2, 40, 44000, 1000, 5400, 3200, 5400, 160, 1, 120, 3780, 944},
};

// Its ailment resistances change with the tier as its stats do; a tier above 2 has neither.
constexpr TierAilments kAilments[] = {
    {kTierUpTo, 1, {100, 0, 100, 100, 100, 100, 100}},
    {kTierOnly, 2, {100, 33, 100, 100, 100, 100, 100}},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 100,
    .races = RaceBits(8),
    .elements = {500, 50, 100, 300, 500, 100, 300, 100, 100},
    .ailments = {},  // kAilments, by tier
    .debuffs = {0, 0, 0, 0, 100, 50, 50},
    .drops = {{272, 640}, {540, 960}, {572, 640}},
};

}  // namespace

CEnemy_08100::CEnemy_08100(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8100, kRows, kTraits)
{
    SetAilmentsByTier(tier, kAilments);
}

void CEnemy_08100::ChooseAction()
{
    DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) return Use(10060, kOnSelf);
    Use(20132, 0);
}
