/*
 * Builds field enemy 191, which has a second stat row whose tier column is 10, and chooses one of
 * four skills each turn purely from a chance draw.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 34, 2999, 240, 400, 820, 4800, 105, 0, 100, 134, 50},
    {kTierOnly, 10, 124, 43999, 2400, 24000, 13600, 1600000, 420, 0, 100, 2920, 1120},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 50,
    .races = RaceBits(0, 3, 11),
    .elements = {66, 200, 100, 200, 100, 50, 300, 100, 100},
    .ailments = {50, 50, 20, 0, 0, 0, 0},
    .debuffs = {0, 0, 80, 80, 80, 80, 80},
    .drops = {{223, 100}, {519, 320}, {526, 240}, {508, 320}},
};

}  // namespace

CEnemy_00191::CEnemy_00191(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 191, kRows, kTraits)
{
}

void CEnemy_00191::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Thresholds are checked in rising order, so each branch takes the values above the previous
    // limit: r = 25 skips 20016 and takes 20017, and r = 80 or more reaches 20091.
    if (r <= 24) {
        UseOnPick(20016, 0);
    } else if (r <= 49) {
        UseOnPick(20017, 0);
    } else if (r <= 79) {
        UseOnPick(20041, 0);
    } else {
        UseOnPick(20091, 0);
    }
}
