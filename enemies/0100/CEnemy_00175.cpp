/*
 * Defines field enemy 175 with three tier rows and a trait block for CFieldEnemy. It makes a
 * weighted two-way choice every turn.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 28, 1448, 688, 1440, 10, 1440, 90, 2, 110, 100, 48},
    {kTierOnly, 2, 35, 1948, 788, 1880, 10, 1880, 95, 2, 110, 116, 48},
    {kTierOnly, 10, 116, 59800, 10222, 16000, 10, 36000, 444, 2, 110, 2626, 812},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 30,
    .races = RaceBits(2, 3),
    .elements = {100, 100, 50, 300, 100, 100, 150, 75, 100},
    .ailments = {0, 0, 0, 100, 0, 0, 0},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
    .drops = {{207, 100}, {545, 600}, {546, 100}, {562, 300}},
};

}  // namespace

CEnemy_00175::CEnemy_00175(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 175, kRows, kTraits)
{
}

void CEnemy_00175::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Values up to 74 give 20049 and higher values give 20076. For example, r = 74 still uses
    // 20049, while r = 75 switches.
    if (r <= 74) {
        UseOnPick(20049, 0);
    } else {
        UseOnPick(20076, 0);
    }
}
