/*
 * Builds field enemy 205 from a low-tier row and a tier-10 row plus its traits, and picks a skill
 * for a chosen target each turn.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 41, 3088, 800, 3600, 200, 100, 150, 8, 88, 250, 60},
    {kTierOnly, 10, 110, 41200, 9000, 50000, 100, 10000, 496, 8, 88, 2000, 660},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 50,
    .races = RaceBits(7, 8),
    .elements = {150, 150, 50, 50, 100, 100, 100, 200, 100},
    .ailments = {100, 40, 40, 40, 0, 0, 0},
    .debuffs = {0, 0, 50, 0, 0, 0, 0},
    .drops = {{263, 100}, {503, 320}, {544, 320}, {553, 600}},
};

}  // namespace

CEnemy_00205::CEnemy_00205(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 205, kRows, kTraits)
{
}

void CEnemy_00205::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Only r up to 32 uses 20046; r = 33 and every higher value fall through to 20028, whatever
    // the turn number.
    if (r <= 32) {
        UseOnPick(20046, 0);
    } else {
        UseOnPick(20028, 0);
    }
}
