/*
 * Defines boss 9040. It uses 20044 on target 3 on every odd turn, starting with turn 1. On even
 * turns it picks from a four-row chance table, using the draw taken at the start of the turn.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 18, 12800, 440, 640, 300, 640, 164, 20, 150, 496, 300},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 50,
    .races = RaceBits(0, 5, 6),
    .elements = {66, 200, 200, 200, 140, 100, 100, 66, 100},
    .ailments = {0, 200, 20, 40, 0, 0, 80},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{522, 10000}, {552, 5000}, {242, 3300}, {258, 3300}},
};

// Spans of 20, 20, 30 and 30, all on target 0.
constexpr ChanceAction kEvenTurn[] = {
    {20, 20015, 0},
    {40, 10000, 0},
    {70, 20036, 0},
    {100, 20028, 0},
};

}  // namespace

CEnemy_09040::CEnemy_09040(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9040, kRows, kTraits)
{
}

void CEnemy_09040::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) return Use(20044, 3);
    UseByChance(r, kEvenTurn);
}
