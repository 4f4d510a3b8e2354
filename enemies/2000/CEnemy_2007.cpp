/*
 * Boss shadow 2007: stats, traits and one table. Each turn it first looks through the front slots
 * for a unit with fear and answers with 20106. Only when none has it does it use the table.
 */
#include "enemies/2000/ShadowForms2000.h"

#include "battle/CBattleManager.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 180, 5954400, 32600, 65440, 25600, 35440, 1280, 8, 160, 197788, 44600},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C07_",
    .shadowScale = 70,
    .races = RaceBits(1, 2),
    .elements = {75, 200, 100, 100, 125, 50, 200, 75, 100},
    .ailments = {40, 100, 20, 128, 0, 40, 500},
    .debuffs = {128, 128, 128, 128, 128, 128, 128},
};

constexpr ChanceAction kTable[] = {
    {36, 530, 0},
    {54, 531, 3},
    {72, 532, 0},
    {81, 20098, 0, 6},
    {90, 20100, 0, 10},
    {100, 20105, 0, 5},
};

constexpr int kFearEntry = 4;

}  // namespace

CEnemy_2007::CEnemy_2007(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2007, kRows, kTraits)
{
}

void CEnemy_2007::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Null slots are skipped. The first unit found with the entry at 1 or more ends the turn.
    for (int s = 0; s < kFrontSlots; s++) {
        const CUnit* u = battle->GetUnit(s);
        if (u && u->status[kFearEntry].value >= 1) return Use(20106, 0);
    }
    UseByChance(r, kTable);
}
