/*
 * Defines boss 9076, which summons on turn 1 and then checks three one-time HP triggers. After
 * those it may summon again, with a chance that falls as more enemy slots are held. Otherwise it
 * picks from a table chosen by whether HP is below 40 %.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 32, 41500, 450, 720, 800, 1440, 184, 8, 100, 2240, 640},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 66,
    .races = RaceBits(0),
    .elements = {200, 80, 66, 100, 200, 100, 100, 100, 100},
    .ailments = {32, 80, 80, 80, 32, 80, 200},
    .debuffs = {20, 100, 20, 100, 60, 50, 50},
    .drops = {{552, 7500}, {556, 7500}, {274, 3000}},
};

// Chance in percent of calling help with 1, 2, 3, 4 or 5 enemies standing.
constexpr int kSummonChance[5] = {100, 75, 50, 25, 0};

constexpr ChanceAction kAbove40[] = {
    {20, 20010, 1},
    {40, 635, 0},
    {60, 20092, 1},
    {73, 20063, 0},
    {86, 20011, 0},
    {100, 637, 0},
};

// Below 40 %, 20093 and 636 enter the table, and 635's span widens from 20 to 30.
constexpr ChanceAction kBelow40[] = {
    {10, 20010, 1},
    {40, 635, 0},
    {55, 637, 0},
    {60, 20093, 0},
    {80, 636, 0},
    {90, 20063, 0},
    {100, 20011, 0},
};

}  // namespace

CEnemy_09076::CEnemy_09076(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9076, kRows, kTraits)
{
}

void CEnemy_09076::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // 20135 fills the empty enemy slots with 9077 and 9078.
    if (t == 1) return Use(20135, kOnSelf);
    // Words 10, 11 and 12 mark the 75 %, 60 % and 30 % triggers. 638 is used at both 75 and 30.
    if (OnceBelow(10, 75)) return Use(638, 0);
    if (OnceBelow(11, 60)) return Use(636, 0);
    if (OnceBelow(12, 30)) return Use(638, 0);
    // The count is clamped to 1..5 so it always indexes kSummonChance. With three slots held,
    // index 2 gives a threshold of 50.
    int standing = EnemySlotsHeld();
    if (standing < 1) standing = 1;
    if (standing > 5) standing = 5;
    // This is a second, separate draw. r is kept for the table below, so the summon roll and the
    // action roll never share a value.
    if (DrawChance() < kSummonChance[standing - 1]) return Use(20135, kOnSelf);
    if (!IsHpBelowPercent(40)) {
        UseByChance(r, kAbove40);
    } else {
        UseByChance(r, kBelow40);
    }
}
