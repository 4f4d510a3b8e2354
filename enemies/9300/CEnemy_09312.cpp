#include "enemies/9300/Bosses9300.h"

#include "battle/CBattleManager.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 132, 1280000, 5000, 24000, 5000, 24000, 350, 10, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9182, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(8, 9, 12),
    .elements = {100, 100, 500, 50, 200, 50, 100, 100, 100},
    .ailments = {0, 50, 0, 100, 0, 0, 200},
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

CEnemy_09312::CEnemy_09312(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9312, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/18_", 9182);
}

void CEnemy_09312::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    aiScratch[50] = CountHeld({13, 15, 16});
    if (aiScratch[50] == 1) return Use(20034, 0);
    // Half the time it guards while any enemy is not yet raised by half on defence or mind.
    bool unguarded = false;
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
        const CUnit* u = battle->GetUnit(s);
        if (u && (u->status[11].value < 50 || u->status[13].value < 50)) unguarded = true;
    }
    if (unguarded && DrawChance() < 50) return Use(20143, kOnSelf);
    // Each companion below two thirds of its HP is offered a mend with a draw of its own.
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
        const CUnit* u = battle->GetUnit(s);
        if (!u || s == slot || !u->IsHpBelowPercent(66)) continue;
        if (DrawChance() < 40) return UseOnSlot(20144, s, 20);
    }
    UseByChance(r, kTable);
}
