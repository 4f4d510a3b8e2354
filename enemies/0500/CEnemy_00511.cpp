/*
 * Field enemy 511 keeps one stat row and its traits. Each turn it uses 20064 or 20066, depending
 * on whether one draw is at most 49.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 168, 258000, 10000, 25688, 20000, 12888, 818, 0, 100, 6111, 1666},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/50_",
    .shadowScale = 40,
    .races = RaceBits(2),
    .elements = {50, 100, 100, 100, 100, 50, 500, 200, 100},
    .ailments = {100, 100, 100, 33, 100, 0, 200},
    .debuffs = {66, 66, 66, 66, 66, 66, 66},
    .drops = {{367, 250}, {337, 500}, {593, 350}, {560, 500}},
};

}  // namespace

CEnemy_00511::CEnemy_00511(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 511, kRows, kTraits)
{
}

void CEnemy_00511::ChooseAction()
{
    // The return value of AdvanceTurn is discarded because no branch depends on the turn; only the
    // draw picks the skill.
    AdvanceTurn();
    const int r = DrawChance();
    if (r <= 49) {
        UseOnPick(20064, 0);
    } else {
        UseOnPick(20066, 0);
    }
}
