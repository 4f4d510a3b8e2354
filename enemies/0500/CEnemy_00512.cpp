#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 179, 296800, 10000, 30999, 69900, 98999, 698, 20, 112, 9299, 2222},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/50_",
    .shadowScale = 40,
    .races = RaceBits(1, 2),
    .elements = {500, 100, 60, 100, 200, 60, 200, 60, 100},
    .ailments = {0, 0, 0, 0, 100, 100, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{330, 360}, {378, 180}, {584, 480}, {593, 480}},
};

}  // namespace

CEnemy_00512::CEnemy_00512(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 512, kRows, kTraits)
{
}

void CEnemy_00512::ChooseAction()
{
    const int turn = AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    if (turn % 2 == 1) {
        UseOnPick(20074, 1);
    } else {
        UseOnPick(20023, 0);
    }
}
