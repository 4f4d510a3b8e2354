/*
 * Area boss 8090 has one stat row and four drops, and each turn picks one of six skills from a
 * single table.
 */
#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 40, 56000, 1200, 400, 1200, 400, 160, 1, 120, 2000, 688},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 100,
    .races = RaceBits(2, 3),
    .elements = {50, 300, 66, 300, 100, 100, 300, 100, 100},
    .ailments = {100, 66, 100, 100, 100, 100, 100},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{271, 600}, {231, 1500}, {524, 1500}, {519, 1500}},
};

// Steps of 16, 17, 17, 16, 17 and 17, all on mode 0; only 20073 carries an extra 4.
constexpr ChanceAction kTable[] = {
    {16, 20016, 0},
    {33, 20017, 0},
    {50, 20073, 0, 4},
    {66, 20085, 0},
    {83, 20133, 0},
    {100, 20107, 0},
};

}  // namespace

CEnemy_08090::CEnemy_08090(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8090, kRows, kTraits)
{
}

void CEnemy_08090::ChooseAction()
{
    const int r = DrawChance();
    // No HP or turn test sits before the table, so the draw alone picks the skill every turn.
    AdvanceTurn();
    UseByChance(r, kTable);
}
