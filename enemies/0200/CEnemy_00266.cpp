/*
 * Enemy 266 is a single-row enemy whose script targets a picked combatant in only one of its three
 * draw bands; the other two bands use self moves.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 70, 6456, 2500, 4120, 2500, 4120, 180, 10, 110, 2666, 32},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(3),
    .elements = {60, 100, 100, 320, 100, 100, 200, 80, 100},
    .ailments = {50, 50, 50, 50, 50, 50, 50},
    .debuffs = {50, 50, 50, 550, 50, 50, 50},
    .drops = {{4, 200}, {546, 1600}, {516, 800}},
};

}  // namespace

CEnemy_00266::CEnemy_00266(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 266, kRows, kTraits)
{
}

void CEnemy_00266::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Up to 32 sends 10000 to a picked target, 33 to 65 uses 20001 on itself, and 66 or more uses
    // 10071 on itself.
    if (r <= 32) {
        UseOnPick(10000, 0);
    } else if (r <= 65) {
        UseOnSelf(20001);
    } else {
        UseOnSelf(10071);
    }
}
