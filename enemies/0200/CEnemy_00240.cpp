/*
 * Enemy 240 has the longest stat table in this group, five rows running from tier 1 to tier 11,
 * with very high defence and mind set against low HP. Its script is a two-way draw between 20099
 * and 20035.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

// The tier-10 and tier-11 rows carry identical combat stats; only level, EXP and money differ
// between them.
constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 54, 400, 1850, 28000, 1500, 28000, 94, 0, 200, 416, 90},
    {kTierOnly, 2, 61, 540, 2150, 32000, 1800, 32000, 102, 0, 200, 470, 94},
    {kTierOnly, 3, 66, 700, 2800, 40000, 100, 40000, 108, 0, 200, 506, 100},
    {kTierOnly, 10, 146, 13200, 19800, 480000, 1280, 480000, 380, 0, 200, 4460, 2000},
    {kTierOnly, 11, 330, 13200, 19800, 480000, 1280, 480000, 380, 0, 200, 69999, 21999},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(1, 12),
    .elements = {100, 100, 50, 100, 100, 50, 100, 100, 100},
    .ailments = {0, 200, 0, 200, 200, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{241, 120}, {530, 480}, {548, 400}, {504, 400}},
};

}  // namespace

CEnemy_00240::CEnemy_00240(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 240, kRows, kTraits)
{
}

void CEnemy_00240::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Draws up to 65 use 20099, and 66 and above use 20035.
    if (r <= 65) {
        UseOnPick(20099, 0);
    } else {
        UseOnPick(20035, 0);
    }
}
