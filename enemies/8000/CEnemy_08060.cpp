#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 30, 41140, 728, 720, 728, 2400, 152, 16, 100, 880, 400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 100,
    .races = RaceBits(0, 2, 11, 12),
    .elements = {66, 250, 100, 100, 250, 200, 66, 100, 100},
    .ailments = {0, 50, 50, 50, 0, 200, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{273, 640}},
};

}  // namespace

CEnemy_08060::CEnemy_08060(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8060, kRows, kTraits)
{
}

void CEnemy_08060::ChooseAction()
{
    // The turn alone picks the action, in a cycle of six.
    DrawChance();
    const int t = AdvanceTurn();
    if (t % 3 == 1) return Use(20041, 0);
    switch (t % 6) {
    case 2: return Use(20019, 0);
    case 3: return Use(20062, 0);
    case 5: return Use(20013, 0);
    default: return Use(20012, 1);
    }
}
