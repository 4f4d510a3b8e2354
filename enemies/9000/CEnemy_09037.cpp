#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 14, 12800, 240, 320, 240, 400, 120, 8, 124, 480, 240},
};

}  // namespace

// The same boss as 9030 at a lower strength: 9030's traits and script with its own numbers.
CEnemy_09037::CEnemy_09037(CBattleManager* battle, int slot, int tier)
    : CEnemy_09030(battle, slot, tier, 9037, kRows[0])
{
}
