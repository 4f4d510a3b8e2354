#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 38, 10880, 1054, 300, 10, 300, 112, 10, 100, 200, 40},
    {kTierOnly, 2, 46, 18880, 1354, 800, 10, 800, 122, 10, 100, 270, 56},
    {kTierOnly, 10, 107, 98800, 8000, 1600, 10, 1600, 400, 10, 90, 1860, 626},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 40,
    .races = RaceBits(4, 5),
    .elements = {100, 100, 200, 66, 200, 100, 100, 66, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{203, 120}, {563, 400}, {565, 400}, {503, 400}},
};

}  // namespace

CEnemy_00201::CEnemy_00201(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 201, kRows, kTraits)
{
}

void CEnemy_00201::ChooseAction()
{
    const int turn = AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    // The guard goes up as the action is chosen, not when it lands, so it covers every blow
    // struck at it until its next turn.
    if (turn % 2 == 1) {
        UseOnSelf(20087);
        stats[StatEvasion] = 128;
    } else {
        UseOnPick(20088, 0);
        stats[StatEvasion] = 10;
    }
}
