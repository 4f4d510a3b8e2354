#include "enemies/2000/ShadowForms2000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 214, 3228840, 24000, 128000, 19220, 92000, 700, 8, 88, 144880, 72000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0c49_",
    .shadowScale = 40,
    .races = RaceBits(2, 4, 11),
    .elements = {150, 75, 75, 75, 75, 175, 175, 125, 100},
    .ailments = {0, 100, 50, 80, 25, 80, 500},
    .debuffs = {100, 50, 100, 50, 33, 100, 100},
};

constexpr ChanceAction kTable[] = {
    {20, 740, 0},
    {40, 741, 0},
    {60, 742, 0},
    {80, 743, kOnSelf, 5},
    {100, 20028, 0},
};

constexpr int kFirstPartnerSlot = 12;
constexpr int kSecondPartnerSlot = 13;
constexpr int kCalledUp = 10;  // 20199 is due
constexpr int kRageDue = 11;   // 20200 is due

}  // namespace

CEnemy_2049::CEnemy_2049(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2049, kRows, kTraits)
{
}

void CEnemy_2049::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    const bool firstGone = !SlotHeld(kFirstPartnerSlot);
    const bool secondGone = !SlotHeld(kSecondPartnerSlot);
    if (secondGone && !firstGone && aiScratch[kCalledUp] >= 1) {
        Use(20199, kOnSelf, 20);
        aiScratch[kCalledUp] = 0;
        return;
    }
    if ((firstGone || secondGone) && aiScratch[kRageDue] >= 1) {
        Use(20200, kOnSelf);
        // Each fallen partner makes it 5 % stronger, the second raise on top of the first; the
        // raises last the battle.
        if (firstGone) GrowStat(StatAttack, stats[StatAttack] * 5 / 100);
        if (secondGone) GrowStat(StatAttack, stats[StatAttack] * 5 / 100);
        aiScratch[kRageDue] = 0;
        return;
    }
    aiScratch[kCalledUp] = 1;
    aiScratch[kRageDue] = 1;
    UseByChance(r, kTable);
}
