#include "enemies/2000/ShadowForms2000.h"

#include "battle/CBattleManager.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 218, 7996600, 60000, 8760, 39999, 40000, 688, 1, 100, 247700, 100000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C42_",
    .shadowScale = 40,
    .races = RaceBits(2),
    .elements = {60, 100, 60, 100, 150, 300, 300, 100, 100},
    .ailments = {50, 90, 72, 150, 500, 0, 1000},
    .debuffs = {200, 200, 200, 200, 200, 200, 200},
};

constexpr ChanceAction kBesideAPartner[] = {
    {25, 20079, 0, 64},
    {40, 705, 0, 18},
    {50, 706, 0},
    {60, 707, 0},
    {70, 20074, 0},
    {85, 20108, 0},
};

constexpr ChanceAction kWithoutPartner[] = {
    {40, 705, 0, 30},
    {50, 706, 0},
    {60, 707, 0, 8},
    {65, 20023, 0},
    {70, 20108, 0},
    {90, 20071, 0},
};

constexpr int kPartnerSlot = 13;

// What the partner in the middle slot is given while this one gathers its strength.
constexpr StatWrite kPartnerGuard[] = {
    {StatAilmentResist + 1, 50},
    {StatAilmentResist + 3, 50},
};

}  // namespace

CEnemy_2042::CEnemy_2042(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2042, kRows, kTraits)
{
}

void CEnemy_2042::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (aiScratch[10] >= 1) {
        Use(708, 0, 4);
        aiScratch[10] = 0;
        return;
    }
    if (CUnit* partner = battle->GetUnit(kPartnerSlot)) {
        if (UseByChance(r, kBesideAPartner)) return;
        Use(10060, kOnSelf);
        for (const StatWrite& w : kPartnerGuard) partner->stats[w.stat] = w.value;
    } else {
        if (UseByChance(r, kWithoutPartner)) return;
        // Without the partner it aims its concentration at a picked front member; the charge is
        // set all the same.
        Use(10060, 0);
    }
    aiScratch[10] = 1;
}
