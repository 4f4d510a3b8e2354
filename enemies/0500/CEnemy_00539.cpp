#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 240, 777777, 400000, 77777, 400000, 77777, 777, 0, 100, 77777, 7777},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48+_",
    .shadowScale = 40,
    .races = RaceBits(12),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {33, 33, 33, 33, 33, 33, 77},
    .debuffs = {33, 33, 33, 33, 33, 33, 33},
    .drops = {{579, 777}},
};

}  // namespace

CEnemy_00539::CEnemy_00539(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 539, kRows, kTraits)
{
}

void CEnemy_00539::ChooseAction()
{
    const int turn = AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    // The longer it stays, the surer it flees: a second draw against 33 per turn, certain from
    // turn 4. The product is taken wide so a very long battle cannot overflow it.
    const int s = DrawChance();
    if (s < int64_t(33) * turn) {
        UseOnSelf(10071);
    } else {
        UseOnSelf(20079);
    }
}
