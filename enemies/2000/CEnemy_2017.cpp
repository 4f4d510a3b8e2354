/*
 * Boss shadow 2017: on odd turns it acts on itself, using 20185 while at least two enemy slots are
 * held and 20045 otherwise. Turn 2 brings 582, and later even turns go to its table.
 */
#include "enemies/2000/ShadowForms2000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 196, 3448000, 48999, 40000, 35000, 12000, 900, 4, 99, 155800, 48000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C17_",
    .shadowScale = 40,
    .races = RaceBits(0, 2),
    .elements = {1000, 60, 80, 100, 100, 80, 200, 100, 100},
    .ailments = {20, 75, 40, 75, 0, 0, 500},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
};

constexpr ChanceAction kTable[] = {
    {35, 580, 3},
    {60, 581, 0},
    {68, 20011, 1},
    {76, 20012, 0},
    {84, 10000, 0},
    {92, 20028, 0},
    {100, 20042, 0},
};

}  // namespace

CEnemy_2017::CEnemy_2017(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2017, kRows, kTraits)
{
}

void CEnemy_2017::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) {
        if (EnemySlotsHeld() >= 2) return Use(20185, kOnSelf, 5);
        return Use(20045, kOnSelf, 12);
    }
    // Only even turns get here, so this fires once. Turns 4, 6 and onward use the table.
    if (t == 2) return Use(582, 0);
    UseByChance(r, kTable);
}
