#include "enemies/9100/Bosses9100.h"

#include "battle/CBattleManager.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 82, 198000, 500, 4800, 500, 4800, 178, 10, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/18_",
    .shadowScale = 100,
    .races = RaceBits(8, 12),
    .elements = {100, 100, 500, 50, 200, 50, 100, 100, 100},
    .ailments = {0, 100, 0, 100, 0, 0, 200},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {16, 20031, 0},
    {32, 20036, 0},
    {50, 20041, 0},
    {66, 20068, 0},
    {82, 20069, 0},
    {100, 20070, 0},
};

}  // namespace

CEnemy_09182::CEnemy_09182(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9182, kRows, kTraits)
{
}

void CEnemy_09182::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Guards every standing enemy until defence and mind are raised by half on each of them.
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
        const CUnit* u = battle->GetUnit(s);
        if (u && (u->status[11].value < 50 || u->status[13].value < 50)) return Use(20143, kOnSelf);
    }
    // Then mends the first wounded companion; never itself.
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
        const CUnit* u = battle->GetUnit(s);
        if (u && s != slot && u->hp < u->stats[StatMaxHp]) return UseOnSlot(20144, s, 33);
    }
    UseByChance(r, kTable);
}
