/*
 * Boss 9361 picks each turn by priority. With slot 13 empty it only uses 20120 on itself. Word 10
 * carries a charge between turns: it is set when 10060 is used, then spent and cleared through
 * kCharged on the next turn. Otherwise two totals weigh two answering actions, a second draw may
 * start a charge, and the first draw r settles the rest through kTable.
 */
#include "enemies/9300/Bosses9300.h"

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 160, 2500000, 10000, 200000, 24000, 75000, 560, 8, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/00_",
    .shadowScale = 0,
    .races = RaceBits(1, 11, 12),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {60, 1000, 50, 1000, 50, 0, 1000},
    .debuffs = {100, 50, 100, 50, 100, 100, 100},
    .drops = {},
};

constexpr ChanceAction kCharged[] = {
    {25, 20122, 0},
    {50, 20132, 0},
    {75, 20133, 0},
    {100, 20134, 0},
};

constexpr ChanceAction kTable[] = {
    {10, 20011, 0},
    {20, 20013, 0},
    {30, 20015, 0},
    {40, 20017, 0},
    {50, 20019, 0},
    {60, 20021, 0},
    {70, 20023, 0},
    {80, 20025, 0},
    {90, 20156, 0},
    {100, 20169, kOnSelf},
};

}  // namespace

CEnemy_09361::CEnemy_09361(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9361, kRows, kTraits)
{
}

void CEnemy_09361::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (!SlotHeld(13)) return Use(20120, kOnSelf);
    if (aiScratch[10] >= 1) {
        aiScratch[10] = 0;
        // kCharged reads the same r, so r = 60 gives 20133.
        UseByChance(r, kCharged);
        return;
    }
    // The more the front row is raised, the likelier it strips them.
    int raised = 0;
    for (int s = 0; s < kFrontSlots; s++) {
        if (const CUnit* u = battle->GetUnit(s)) raised += StatusSumOf(u, 10, 14);
    }
    // A total of 200 passes when GetRand(800) comes back under 200, so larger raises make 20161
    // likelier.
    if (GetRand(800) < raised) return Use(20161, 0);
    // The more its side is ailing or lowered, the likelier it cleanses them.
    int harm = 0;
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
        const CUnit* u = battle->GetUnit(s);
        if (!u) continue;
        // Each set ailment entry costs 30 and each lowered change adds its negative value. Two
        // ailments and a -40 change give -100, which Abs turns into 100 for the test below.
        for (int e = 0; e <= 6; e++) harm -= u->status[e].value != 0 ? 30 : 0;
        for (int e = 10; e <= 14; e++) harm += u->status[e].value < 0 ? u->status[e].value : 0;
    }
    if (GetRand(400) < battle->system->Abs(harm)) return Use(20119, kOnSelf);
    if (DrawChance() < 10) {
        aiScratch[10] = 1;
        return Use(10060, kOnSelf);
    }
    UseByChance(r, kTable);
}
