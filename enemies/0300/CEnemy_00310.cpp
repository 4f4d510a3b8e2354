/*
 * Gives field enemy 310 one stat row for each of tiers 1 and 2 plus a shared trait set, passed
 * with its id to CFieldEnemy. ChooseAction splits one draw into three skill bands.
 */
#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 206, 64000, 62400, 288000, 12800, 188000, 612, 0, 200, 19955, 5400},
    {kTierOnly, 2, 240, 50000, 90000, 442000, 12800, 328000, 742, 0, 200, 26600, 7660},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/21_",
    .shadowScale = 40,
    .races = RaceBits(3),
    .elements = {70, 100, 100, 200, 70, 333, 50, 200, 100},
    .ailments = {0, 66, 66, 66, 66, 66, 66},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{332, 120}, {561, 900}, {554, 600}, {537, 300}},
};

}  // namespace

CEnemy_00310::CEnemy_00310(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 310, kRows, kTraits)
{
}

void CEnemy_00310::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Draws up to 32 use 10000, 33 to 65 use 20090, and anything above 65 uses 20078. For example,
    // a draw of 40 misses this test and takes 20090.
    if (r <= 32) {
        UseOnPick(10000, 0);
    } else if (r <= 65) {
        UseOnPick(20090, 0);
    } else {
        UseOnPick(20078, 0);
    }
}
