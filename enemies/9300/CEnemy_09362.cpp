/*
 * Boss 9362 has one stat row. Each turn it draws r and advances its turn count, then either
 * answers an empty slot 13 or picks from kTable.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 160, 2000000, 20000, 75000, 20000, 200000, 320, 8, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/00_",
    .shadowScale = 50,
    .races = RaceBits(8),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {100, 25, 100, 1000, 100, 100, 1000},
    .debuffs = {100, 50, 100, 50, 25, 100, 100},
    .drops = {},
};

// Rows marked kOnSelf go to UseOnSelf and the rest to UseOnPick. r under 20 uses 20118 on itself
// at level 20.
constexpr ChanceAction kTable[] = {
    {20, 20118, kOnSelf, 20},
    {40, 20139, 0, 4},
    {50, 20157, 0},
    {70, 20108, 1},
    {90, 20143, kOnSelf},
    {100, 20102, 1},
};

}  // namespace

CEnemy_09362::CEnemy_09362(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9362, kRows, kTraits)
{
}

void CEnemy_09362::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (!SlotHeld(13)) return Use(20120, kOnSelf);
    UseByChance(r, kTable);
}
