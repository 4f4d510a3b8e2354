#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    98, 78, 40, 120, 110, 66, 6, 100, 126, 62,
};

// The one class of its block with drops of its own: two, and no item 599.
constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 3),
    .elements = {70, 100, 70, 200, 120, 70, 140, 90, 100},
    .ailments = {40, 200, 0, 40, 0, 40, 40},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
    .drops = {{597, 200}, {598, 40}},
};

constexpr ChanceAction kActions[] = {
    {40, 20028, 0},
    {100, 20036, 0, 12},
};

}  // namespace

CEnemy_03303::CEnemy_03303(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3303, kRow, kTraits)
{
}

void CEnemy_03303::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}
