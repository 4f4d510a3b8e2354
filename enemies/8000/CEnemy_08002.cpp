/*
 * Area boss 8002 has one stat row, its traits and five drops, and uses 10000 on mode 0 every turn.
 */
#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 14, 3800, 700, 1380, 0, 1380, 90, 1, 100, 500, 400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/03_",
    .shadowScale = 160,
    .races = RaceBits(8),
    .elements = {200, 200, 60, 100, 100, 100, 75, 140, 100},
    .ailments = {0, 100, 0, 40, 100, 0, 128},
    .debuffs = {16, 0, 16, 0, 0, 16, 16},
    .drops = {{260, 640}, {527, 5000}, {571, 10000}, {572, 800}, {511, 2000}},
};

}  // namespace

CEnemy_08002::CEnemy_08002(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8002, kRows, kTraits)
{
}

void CEnemy_08002::ChooseAction()
{
    // The draw and the turn advance still run each turn, as in the other bosses, before the fixed
    // skill.
    DrawChance();
    AdvanceTurn();
    Use(10000, 0);
}
