/*
 * Enemy 3607 draws one roll per turn and uses it to pick among three roughly equal actions, with
 * its stats and traits fixed.
 */
#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    298, 214, 198, 114, 228, 70, 16, 200, 277, 377,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(8, 11),
    .elements = {500, 50, 50, 100, 100, 100, 100, 100, 100},
    .ailments = {0, 50, 0, 25, 100, 100, 100},
    .debuffs = {60, 60, 60, 60, 60, 60, 60},
};

// The steps are 33, 33 and 34 points, and the first two rows carry 1 in the third column while the
// last carries 0.
constexpr ChanceAction kActions[] = {
    {33, 20108, 1},
    {66, 20096, 1},
    {100, 20132, 0},
};

}  // namespace

CEnemy_03607::CEnemy_03607(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3607, kRow, kTraits)
{
}

void CEnemy_03607::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}
