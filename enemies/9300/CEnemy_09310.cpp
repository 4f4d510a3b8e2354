#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 132, 1960000, 13600, 80000, 13600, 80000, 450, 0, 100, 188888, 64000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9180, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(8, 9, 12),
    .elements = {50, 100, 100, 100, 500, 100, 100, 50, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 500},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {14, 20063, 0},
    {28, 20064, 0},
    {42, 20065, 0},
    {56, 20066, 0},
    {70, 20067, 0},
    {85, 20144, 10, 25},
    {100, 20103, 1},
};

}  // namespace

CEnemy_09310::CEnemy_09310(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9310, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/18_", 9180);
}

void CEnemy_09310::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // With both companions gone it brings the pair back (at level 2 the skill calls 9311 and 9312).
    if (!SlotHeld(15) && !SlotHeld(16)) return Use(20142, kOnSelf, 2);
    UseByChance(r, kTable);
}
