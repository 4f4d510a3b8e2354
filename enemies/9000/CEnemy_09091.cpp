/*
 * Defines a five-tier enemy that gives no EXP or money. Its hit points climb 4400 per tier from
 * tier 2. Each turn it uses 20147 on slot 13 whenever that slot is held, and otherwise uses 10000.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 34, 7800, 1000, 1400, 100, 2200, 82, 2, 100, 0, 0},
    {kTierUpTo, 2, 34, 13200, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0},
    {kTierUpTo, 3, 34, 17600, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0},
    {kTierUpTo, 4, 34, 22000, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0},
    {kTierUpTo, 5, 34, 26400, 1000, 2400, 100, 4800, 112, 2, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/09_",
    .shadowScale = 0,
    .races = RaceBits(1, 2),
    .elements = {60, 40, 100, 100, 100, 200, 200, 100, 100},
    .ailments = {0, 0, 0, 0, 100, 0, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {},
};

// Slot 13 is where its summoner stands.
constexpr int kSummonerSlot = 13;

}  // namespace

CEnemy_09091::CEnemy_09091(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9091, kRows, kTraits)
{
}

void CEnemy_09091::ChooseAction()
{
    // Both calls run every turn before any check, even though neither result is used here.
    DrawChance();
    AdvanceTurn();
    if (SlotHeld(kSummonerSlot)) return UseOnSlot(20147, kSummonerSlot);
    Use(10000, 0);
}
