/*
 * Defines field enemy 152 from one stat row and a trait block for CFieldEnemy. It makes a two-way
 * random choice each turn.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 20, 848, 128, 320, 400, 3200, 110, 4, 110, 64, 24},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/05_",
    .shadowScale = 60,
    .races = RaceBits(7, 8, 11),
    .elements = {50, 500, 100, 100, 200, 100, 100, 50, 100},
    .ailments = {0, 48, 48, 0, 48, 48, 48},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{215, 100}, {541, 500}, {523, 300}, {502, 300}},
};

}  // namespace

CEnemy_00152::CEnemy_00152(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 152, kRows, kTraits)
{
}

void CEnemy_00152::ChooseAction()
{
    // The result is discarded, because the choice does not depend on the turn.
    AdvanceTurn();
    const int r = DrawChance();
    // Values up to 39 give 20012 with second argument 1, and 40 or more give 20013 with 0.
    if (r <= 39) {
        UseOnPick(20012, 1);
    } else {
        UseOnPick(20013, 0);
    }
}
