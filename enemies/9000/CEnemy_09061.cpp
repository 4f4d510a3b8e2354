#include "enemies/9000/Bosses9000.h"

#include "battle/CBattleManager.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 48, 96000, 3980, 2400, 1200, 2400, 188, 0, 200, 5660, 3110},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 50,
    .races = RaceBits(0, 11),
    .elements = {100, 100, 100, 100, 200, 200, 200, 150, 100},
    .ailments = {60, 100, 0, 100, 100, 0, 10000},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{803, 10000}, {804, 10000}, {805, 10000}, {292, 10000}},
};

}  // namespace

CEnemy_09061::CEnemy_09061(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9061, kRows, kTraits)
{
}

void CEnemy_09061::ChooseAction()
{
    DrawChance();
    const int t = AdvanceTurn();
    if (t >= 11) {
        Use(10071, kOnSelf);
        // Worn down before it flees, it leaves three items behind in the battle's own list,
        // which the victory pays although the unit is gone.
        if (IsHpBelowPercent(66)) {
            for (int item : {803, 804, 805}) battle->AddDrop(item);
        }
        return;
    }
    Use(20057, 0);
}
