#include "enemies/2000/ShadowForms2000.h"

#include "battle/CBattleManager.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 199, 1995580, 41224, 144800, 1440, 92000, 940, 20, 120, 160000, 8800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C06_",
    .shadowScale = 40,
    .races = RaceBits(0, 2),
    .elements = {100, 200, 100, 100, 60, 400, 75, 150, 100},
    .ailments = {20, 80, 0, 80, 50, 500, 500},
    .debuffs = {40, 50, 200, 0, 40, 200, 200},
};

constexpr ChanceAction kWounded[] = {
    {33, 10000, 0},
    {75, 525, 0},
    {100, 526, 0},
};

constexpr ChanceAction kHealthy[] = {
    {50, 10000, 0},
    {90, 525, 0},
    {100, 526, 0},
};

// Put back at every turn, so whatever lowered them lasts until its next turn only.
constexpr StatWrite kSteadiness[] = {
    {StatAilmentResist + 1, 80},
    {StatAilmentResist + 3, 80},
};

constexpr int kPartnerSlot = 15;

}  // namespace

CEnemy_2006::CEnemy_2006(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2006, kRows, kTraits)
{
}

void CEnemy_2006::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    WriteStats(kSteadiness);
    if (t % 11 == 0) return Prepare(10060);
    if (FollowUpIfPrepared(527, 0)) return;
    if (const CUnit* partner = battle->GetUnit(kPartnerSlot)) {
        // Covers a partner gathering its strength.
        if (partner->aiScratch[10] >= 1) return UseOnSlot(20197, kPartnerSlot, 33);
    } else if (t % 5 == 0) {
        return Use(528, 0);
    }
    UseByChance(r, IsHpBelowPercent(40) ? kWounded : kHealthy);
}
