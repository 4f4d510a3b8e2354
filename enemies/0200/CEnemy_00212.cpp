/*
 * Builds field enemy 212 from a tier-1 row and a tier-10 row plus traits with five drops, and
 * splits each turn between 10000 and a skill.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 43, 7640, 1300, 1000, 1300, 1000, 96, 0, 120, 288, 74},
    {kTierOnly, 10, 107, 48000, 7000, 40000, 2000, 5000, 356, 0, 120, 1799, 520},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 60,
    .races = RaceBits(1, 3),
    .elements = {75, 100, 75, 260, 100, 100, 180, 100, 100},
    .ailments = {0, 0, 0, 100, 100, 100, 50},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
    .drops = {{9, 200}, {545, 600}, {524, 480}, {546, 400}, {558, 200}},
};

}  // namespace

CEnemy_00212::CEnemy_00212(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 212, kRows, kTraits)
{
}

void CEnemy_00212::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The split point is 49, whatever the turn number: r = 49 still gives 10000 and r = 50 gives
    // 20083.
    if (r <= 49) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20083, 0);
    }
}
