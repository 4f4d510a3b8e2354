#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 50, 78800, 1500, 3000, 100, 1000, 144, 16, 108, 3644, 500},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 0,
    .races = RaceBits(0, 1),
    .elements = {60, 100, 100, 100, 200, 60, 200, 100, 100},
    .ailments = {80, 80, 80, 80, 120, 80, 120},
    .debuffs = {0, 32, 0, 32, 32, 32, 32},
    .drops = {{279, 3300}, {223, 6600}, {533, 5000}, {511, 10000}},
};

// Its partner 9101 stands in slot 14.
constexpr int kPartnerSlot = 14;

// The last line is never drawn: the line before it takes every draw that is left.
constexpr ChanceAction kWithPartner[] = {
    {20, 675, 0},
    {60, 10000, 0},
    {85, 20028, 0},
    {100, 20086, 0},
    {100, 20102, 1},
};

}  // namespace

CEnemy_09100::CEnemy_09100(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9100, kRows, kTraits)
{
}

void CEnemy_09100::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (SlotHeld(kPartnerSlot)) {
        if (OnceBelow(10, 50)) return UseOnSlot(20136, kPartnerSlot);
        UseByChance(r, kWithPartner);
        return;
    }
    if (t % 3 == 0) return Use(676, kOnSelf);
    Use(675, 0);
}
