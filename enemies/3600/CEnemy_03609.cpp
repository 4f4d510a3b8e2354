#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    199, 240, 33, 120, 66, 90, 0, 122, 244, 444,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(3),
    .elements = {70, 100, 100, 300, 100, 200, 70, 70, 100},
    .ailments = {100, 30, 100, 30, 100, 100, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

constexpr ChanceAction kEvenTurn[] = {
    {33, 20031, 0},
    {66, 20036, 0},
};

}  // namespace

CEnemy_03609::CEnemy_03609(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3609, kRow, kTraits)
{
}

void CEnemy_03609::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    if (turn % 2 == 1) {
        UseOnSelf(20045, 100);
        return;
    }
    if (FollowUpIfPrepared(20179, 0)) return;
    // r 66..99 charges, and the next even turn releases 20179.
    if (!UseByChance(r, kEvenTurn)) Prepare(10060);
}
