#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 49, 61200, 1100, 1800, 1100, 1800, 188, 2, 188, 3200, 624},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 0,
    .races = RaceBits(0),
    .elements = {100, 150, 66, 80, 156, 100, 200, 100, 100},
    .ailments = {16, 16, 16, 16, 128, 16, 92},
    .debuffs = {80, 80, 80, 80, 80, 80, 80},
    .drops = {{34, 3300}, {259, 6600}, {515, 6600}, {566, 10000}},
};

// Its partner 9100 stands in slot 12.
constexpr int kPartnerSlot = 12;

constexpr ChanceAction kWithPartner[] = {
    {30, 680, 0},
    {35, 682, 0},
    {50, 20060, 0},
    {80, 10000, 0},
    {100, 20042, 0},
};

constexpr ChanceAction kAlone[] = {
    {20, 10000, 0},
    {60, 20042, 0},
    {85, 20049, 0},
    {100, 20013, 0},
};

}  // namespace

CEnemy_09101::CEnemy_09101(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9101, kRows, kTraits)
{
}

void CEnemy_09101::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (SlotHeld(kPartnerSlot)) {
        if (OnceBelow(10, 50)) return Use(20137, 0);
        if (SwitchWord(10, 1, 2)) return Use(20137, 0);
        UseByChance(r, kWithPartner);
        return;
    }
    // Word 10 also holds the 66 % phase, so a 50 % phase spent beside its partner spends it too.
    if (t % 3 == 0) return Use(683, kOnSelf);
    if (t % 3 == 1) return Use(682, 0);
    if (t % 2 == 1) return Use(681, 0);
    if (OnceBelow(10, 66)) return Use(10060, kOnSelf);
    UseByChance(r, kAlone);
}
