#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 30, 6244, 680, 960, 680, 960, 104, 2, 100, 0, 0},
    {kTierOnly, 2, 114, 156666, 12800, 30000, 10000, 30000, 300, 2, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 100,
    .races = RaceBits(3),
    .elements = {66, 100, 140, 300, 180, 100, 100, 80, 100},
    .ailments = {0, 40, 0, 40, 0, 0, 66},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {},
};

// Slot 13 is where its summoner stands.
constexpr int kSummonerSlot = 13;

constexpr ChanceAction kBesideSummoner[] = {
    {85, 10000, 0},
    {100, 20076, 0},
};

constexpr ChanceAction kAlone[] = {
    {50, 10000, 0},
    {100, 20076, 0},
};

}  // namespace

CEnemy_09079::CEnemy_09079(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9079, kRows, kTraits)
{
    // Only the weak sprouts of its first summoner carry something.
    if (tier == 0 || tier == 1) AddDropItem(268, 3300);
}

void CEnemy_09079::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    const bool summoner = SlotHeld(kSummonerSlot);
    if (summoner && r < 50) return UseOnSlot(20144, kSummonerSlot, 12);
    UseByChance(r, summoner ? kBesideSummoner : kAlone);
}
