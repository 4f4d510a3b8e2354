#include "enemies/2000/ShadowForms2000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 180, 3144000, 18000, 48870, 24000, 60120, 2000, 30, 200, 98800, 24000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C21_",
    .shadowScale = 40,
    .races = RaceBits(1, 2, 4),
    .elements = {100, 76, 124, 148, 124, 200, 76, 100, 100},
    .ailments = {80, 50, 20, 200, 90, 20, 200},
    .debuffs = {33, 33, 33, 33, 100, 100, 100},
};

constexpr ChanceAction kTable[] = {
    {33, 600, 0},
    {66, 601, 0},
    {100, 602, 0},
};

constexpr int kMiddleSlot = 13;
constexpr int kPartnerSlot = 14;

}  // namespace

CEnemy_2021::CEnemy_2021(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2021, kRows, kTraits)
{
}

void CEnemy_2021::ChooseAction()
{
    // With the partner of the middle slot fallen and the other still standing, every other turn
    // is its call to arms; that turn draws nothing and is not counted.
    if (!SlotHeld(kMiddleSlot) && SlotHeld(kPartnerSlot) && aiScratch[10] == 1) {
        Use(20199, kOnSelf, 20);
        aiScratch[10] = 0;
        return;
    }
    const int r = DrawChance();
    const int t = AdvanceTurn();
    aiScratch[10] = 1;
    if (t % 3 == 0) return Use(20168, 10, 50);
    UseByChance(r, kTable);
}
