/*
 * Enemy 260 has three stat rows, with defence and mind pinned at 100 in each. Each turn it either
 * uses 20034 on a picked target or uses 20109 on itself.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 64, 28560, 1280, 100, 1280, 100, 100, 8, 200, 524, 102},
    {kTierOnly, 2, 70, 38880, 1880, 100, 1880, 100, 112, 8, 200, 644, 120},
    {kTierOnly, 3, 160, 201200, 12000, 100, 12000, 100, 320, 8, 200, 5320, 1480},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 66,
    .races = RaceBits(2, 3),
    .elements = {100, 100, 60, 200, 100, 60, 200, 100, 100},
    .ailments = {30, 30, 30, 30, 30, 30, 30},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
    .drops = {{7, 100}, {562, 560}, {566, 500}, {509, 400}},
};

}  // namespace

CEnemy_00260::CEnemy_00260(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 260, kRows, kTraits)
{
}

void CEnemy_00260::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw of 49 or less sends 20034 through UseOnPick. A draw of 50 or more goes to
    // UseOnSelf(20109), which takes only the move id.
    if (r <= 49) {
        UseOnPick(20034, 0);
    } else {
        UseOnSelf(20109);
    }
}
