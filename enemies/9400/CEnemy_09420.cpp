#include "enemies/9400/Bosses9400.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 216, 100000, 20000, 10000, 20000, 10000, 320, 8, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/25_",
    .shadowScale = 0,
    .races = RaceBits(10),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {100, 25, 100, 1000, 100, 100, 1000},
    .debuffs = {100, 50, 100, 50, 25, 100, 100},
    .drops = {},
};

}  // namespace

CEnemy_09420::CEnemy_09420(CBattleManager* battle, int slot, int tier)
    : CBreathBoss(battle, slot, tier, 9420, kRows, kTraits)
{
}
