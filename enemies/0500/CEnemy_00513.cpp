#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 206, 728800, 14800, 24000, 41800, 24000, 740, 0, 100, 23777, 5999},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/50_",
    .shadowScale = 80,
    .races = RaceBits(2, 11),
    .elements = {50, 100, 100, 100, 100, 50, 500, 200, 100},
    .ailments = {100, 100, 100, 0, 100, 0, 200},
    .debuffs = {66, 66, 66, 66, 66, 66, 66},
    .drops = {{370, 240}, {343, 200}, {585, 200}, {594, 400}},
};

}  // namespace

CEnemy_00513::CEnemy_00513(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 513, kRows, kTraits)
{
}

void CEnemy_00513::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // From its second turn on it draws again for its self skill; the first turn has no such draw.
    if (turn >= 2 && DrawChance() <= 49) {
        UseOnSelf(20116, 20);
    } else if (r <= 49) {
        UseOnPick(20064, 0);
    } else {
        UseOnPick(20066, 0);
    }
}
