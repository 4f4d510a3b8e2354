// Victory, defeat and escape, with the rewards they pay and the after-battle upkeep of MP
// and TP. HP does not carry over between battles; the damage taken is charged as TP.
#include <cstdio>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/UnitRules.h"
#include "core/CGameSystem.h"
#include "core/Saturate.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

int Min(int a, int b)
{
    return a < b ? a : b;
}

// An item's held count, capped at 25, counts as bonus percentage points, so holding 40 counts as
// 25.
int HeldUpTo25(int item)
{
    return Min(ItemStock::GetCount(item), 25);
}

}  // namespace

// ---- bonus terms shared by the payouts

namespace {

// Gathers the ability, tally and corridor terms that the payouts add up, reading them from the
// battle manager it wraps. Each sum is in percentage points on top of a base of 100.
struct BonusTerms {
    const CBattleManager& b;

    int F(int a) const { return b.GetFrontRowAbilityLevel(a); }
    int P(int a) const { return b.GetPartyAbilityLevel(a); }
    // The won-battles tally is capped at 50, so 2 * Wins() adds at most 100 points; without a
    // labyrinth it is 0.
    int Wins() const { return b.labyrinth ? Min(b.labyrinth->TallyBattlesWon, 50) : 0; }
    int Endless() const { return b.labyrinth ? b.labyrinth->EndlessMode : 0; }
    // The corridor's buff lights by kind: 3 experience, 4 money, 5 drops, 7 the TP charge waived.
    int EndlessBuff(int kind) const { return Endless() > 0 ? b.labyrinth->FloorBuffs[kind].value : 0; }
    // The corridor's floor buff: kind 1 raises experience twice its amount, kind 2 money.
    int Q() const
    {
        // FState packs kind * 1000 + amount. For example, 1025 gives kind 1 and amount 25, so Q
        // returns 50; 2025 returns 25; any other kind returns 0. Both the experience and the money
        // sums add Q.
        if (Endless() != 1) return 0;
        const int kind = b.labyrinth->FState / 1000;
        const int amount = b.labyrinth->FState % 1000;
        return kind == 1 ? amount * 2 : kind == 2 ? amount : 0;
    }
    // The front-row level counts double; failing that, the party level counts 60 percent, rounded
    // down. F = 3 gives 6, and P = 3 gives 1.
    int T(int a) const { return F(a) >= 1 ? 2 * F(a) : P(a) > 0 ? P(a) * 6 / 10 : 0; }
    int E344() const
    {
        // The front-row branch weighs 186 at half of 344: F(344) = 2 with F(186) = 1 gives 10 here
        // and 25 in M344.
        if (F(344) >= 1) return 4 * F(344) + 2 * F(186);
        return P(344) > 0 ? 2 * P(344) + P(186) : 0;
    }
    int M344() const
    {
        if (F(344) >= 1) return 10 * F(344) + 5 * F(186);
        return P(344) > 0 ? 3 * P(344) + 2 * P(186) : 0;
    }
    // Each member's own level of a, front members counting the front row's level, reserve 1.
    int PerMember(int a, int frontWeight, int reservePoints) const
    {
        int sum = 0;
        for (int s = 0; s < kPartySlots; s++) {
            if (b.GetAbilityLevel(s, a) <= 0) continue;
            sum += s < kFrontSlots ? frontWeight : reservePoints;
        }
        return sum;
    }
    int Item25Wearers() const
    {
        int n = 0;
        for (int s = 0; s < kPartySlots; s++) n += b.HasEquipped(s, 25);
        return n;
    }
};

}  // namespace

int CBattleManager::GetTpCostByHp(int64_t hp, int64_t maxHp)
{
    // p is compared as a percentage of hp over maxHp. A value of 100 or more, or any negative
    // value, costs 1; each 25-point band below 100 adds 1, down to 5 under 25, so 60 costs 3.
    const int64_t p = UnitRules::Share(hp, maxHp);
    if (p >= 100 || p < 0) return 1;
    if (p >= 75) return 2;
    if (p >= 50) return 3;
    if (p >= 25) return 4;
    return 5;
}

void CBattleManager::AddDrop(int item)
{
    // Takes the first empty (0) entry; when every entry is filled, the item is not recorded.
    for (int32_t& d : drops) {
        if (d == 0) {
            d = item;
            return;
        }
    }
}

void CBattleManager::RollDrops(int slot)
{
    CUnit* e = GetUnit(slot);
    if (!e) return;
    const BonusTerms t{*this};
    // r is a percentage multiplier on every drop chance. It starts at 100 and adds held items,
    // wins, abilities, the corridor's drop buff and the level gap.
    int64_t r = 100 + HeldUpTo25(805) + 2 * t.Wins();
    r += t.F(208) >= 1 ? 4 * t.F(208) : t.P(208);
    r += t.F(244) >= 1 ? 20 * t.F(244) : 5 * t.P(244);
    r += t.F(344) >= 1 ? 10 * t.F(344) + 5 * t.F(186) : 3 * t.P(344) + 2 * t.P(186);
    if (t.F(173) > 0) r += 20 * t.F(173);
    r += t.PerMember(1163, 2 * t.F(1163), 2);
    if (t.F(344) > 0) r += 10 * t.F(344) + 5 * t.F(186);
    r += t.EndlessBuff(5);
    // An enemy above the party's level raises the rate. A level of 0 or below has no gap.
    const int64_t L = e->level;
    if (L > 0) {
        const int64_t A = roster ? roster->GetAverageLevel() : 0;
        // For example, L = 40 and A = 30 give g1 = ((100 - 75) / 3) * 10 = 80 and g2 = 10 * 12 =
        // 120, so r gains 80. A party at or above L gets 0 from both.
        int64_t g1 = ((100 - A * 100 / L) / 3) * 10;
        int64_t g2 = (L - A) * 12;
        if (g1 < 0) g1 = 0;
        if (g2 < 0) g2 = 0;
        r += g1 < g2 ? g1 : g2;
    }
    for (const DropSlot& d : e->drops) {
        if (d.itemId == 0) continue;
        // Chances are on a 0..10000 scale: a chance of 500 with r = 180 becomes 900, which is met
        // by 900 of GetRand(10000)'s values.
        const int64_t chance = int64_t(d.chance) * r / 100;
        if (GetRand(10000) < chance) AddDrop(d.itemId);
    }
}

void CBattleManager::PayExperience()
{
    const BonusTerms t{*this};
    const int64_t b = HeldUpTo25(804) + HeldUpTo25(876) + 2 * t.Wins() + 6 * t.P(255) + 3 * t.F(1121) + t.E344() +
                      t.Q() + t.EndlessBuff(3) + t.PerMember(1161, t.F(1161), 1);
    // 64-bit products: a large battle total cannot wrap.
    for (int c = 0; c <= 56; c++) {
        // Walks roster numbers 0..56 and pays every recruited character that has a record, whether
        // in the party or not.
        if (roster->words[Word::recruitedFlags + c] <= 0) continue;
        CRosterRecord* record = roster->GetRecord(c);
        if (!record) continue;
        int64_t p = b;
        if (IsInParty(c)) {
            // In-party members add the larger of the two skill terms, so skill 120 at level 2 and
            // skill 121 at level 1 both give 12.
            const int64_t a = 6 * roster->GetSkillLevel(c, 120);
            const int64_t d = 12 * roster->GetSkillLevel(c, 121);
            p = b + (a > d ? a : d);
        }
        if (roster->HasEquipped(c, 26)) p += 6;
        if (roster->HasEquipped(c, 27)) p += 10;
        // With b = 20, no extras and battleExp = 500, each character gains (20 + 100) * 500 / 100
        // = 600.
        AddSaturating(record->exp, (p + 100) * battleExp / 100);
    }
    // The lifetime and labyrinth totals use b alone, without any member's skill or equipment
    // extras.
    const int64_t gained = (b + 100) * battleExp / 100;
    roster->Add64(Word::totalExp, gained);
    if (labyrinth) AddSaturating(labyrinth->TallyExp, gained);
}

int64_t CBattleManager::MoneyGain() const
{
    const BonusTerms t{*this};
    const int64_t b = HeldUpTo25(803) + HeldUpTo25(875) + 2 * t.Wins() + t.T(209) + t.T(249) + t.M344() +
                      t.PerMember(1162, t.F(1162), 1) + 4 * t.Item25Wearers() + t.Q() + t.EndlessBuff(4);
    // Same shape as experience: (b + 100) percent of battleMoney, so b = 30 turns 200 into 260.
    return (b + 100) * battleMoney / 100;
}

void CBattleManager::PayMoney()
{
    // The one computed gain goes to the money, the lifetime total and the labyrinth tally alike.
    const int64_t gain = MoneyGain();
    roster->Add64(Word::money, gain);
    roster->Add64(Word::totalBattleMoney, gain);
    if (labyrinth) AddSaturating(labyrinth->TallyMoney, gain);
}

void CBattleManager::FinishAfterVictory()
{
    const BonusTerms t{*this};
    // A percent chance per member, drawn only while corridor buff 7 is above 0.
    auto waived = [&]() { return t.EndlessBuff(7) > 0 && GetRand(99) < t.EndlessBuff(7); };
    for (int i = 0; i < kPartySlots; i++) {
        const int c = roster->GetFormation(i);
        CRosterRecord* record = c != 0 ? roster->GetRecord(c) : nullptr;
        if (!record) continue;
        // A guest fighting under the member's number is not the member: its values stay behind.
        const CUnit* unit = FindMemberUnit(c);
        const int reduction = roster->GetSkillLevel(c, 240);
        int64_t cost = 0;
        if (unit) {
            // MP carries over with +1 for equipment 265, capped at max MP. TP is copied from the
            // unit before the charge is taken from it.
            record->mp = unit->mp + (roster->HasEquipped(c, 265) ? 1 : 0);
            if (record->mp > record->stats[StatMaxMp]) record->mp = record->stats[StatMaxMp];
            record->tp = unit->tp;
            // Reserve members with a unit pay no TP charge.
            if (i >= kFrontSlots) continue;
            // Skill 240 lowers the HP-based charge but never below 1, so a cost of 3 at level 2
            // gives 1.
            cost = GetTpCostByHp(unit->hp, unit->stats[StatMaxHp]) - reduction;
            if (cost < 1) cost = 1;
        } else {
            // A member without a battle unit pays 10, less 3 per level of skill 240, less one per
            // 10 of item 861 held. Holding 1..9 still lowers a 10 to 9. Level 1 with 25 held gives
            // 10 - 3 - 2 = 5.
            cost = 10 - 3 * reduction;
            const int held = ItemStock::GetCount(861);
            if (held > 0) {
                cost -= held / 10;
                if (cost == 10) cost = 9;
            }
            if (cost < 1) cost = 1;
        }
        // The waiver is drawn after the cost is set and clears all of it.
        if (waived()) cost = 0;
        record->tp -= cost;
        if (record->tp < 0) record->tp = 0;
    }
}

void CBattleManager::FinishAfterEscape()
{
    // Escape charges front members two or three times the HP cost, two with party skill 248. An HP
    // share of 60 costs 9 without the skill.
    const int factor = roster->GetPartySkillLevel(248) != 0 ? 2 : 3;
    for (int i = 0; i < kPartySlots; i++) {
        const int c = roster->GetFormation(i);
        CRosterRecord* record = c != 0 ? roster->GetRecord(c) : nullptr;
        if (!record) continue;
        const CUnit* unit = FindMemberUnit(c);
        // A member without a unit pays a flat 10, which skill 240 and item 861 do not lower.
        int64_t cost = 10;
        if (unit) {
            record->mp = unit->mp + (roster->HasEquipped(c, 265) ? 1 : 0);
            if (record->mp > record->stats[StatMaxMp]) record->mp = record->stats[StatMaxMp];
            record->tp = unit->tp;
            if (i >= kFrontSlots) continue;
            cost = int64_t(factor) * GetTpCostByHp(unit->hp, unit->stats[StatMaxHp]);
        }
        record->tp -= cost;
        if (record->tp < 0) record->tp = 0;
    }
}

// ---- phase 10

void CBattleManager::UpdateVictory()
{
    // State 0 shows the result, and its setup runs only on the frame when sceneTimer is 1.
    if (victoryState == 0) {
        if (system->sceneTimer == 1) {
            system->PlayBgm(280);
            for (int s = 0; s < kPartySlots; s++) {
                CRosterRecord* record = MemberRecordInSlot(s);
                // Front slots count two battles and reserve slots one.
                if (record) record->battleCount += s < kFrontSlots ? 2 : 1;
            }
            if (labyrinth && labyrinth->EndlessMode == 1) labyrinth->CorridorBonusSteps += Min(endlessScore, 30);

            const BonusTerms t{*this};
            const int e1161 = t.F(1161) >= 1 ? t.F(1161) : (t.P(1161) > 0 ? 1 : 0);
            // These percentages are only stored here. Their 1161, 1162 and 1163 terms take the
            // front-row level, or a fixed 1 or 2 when only the party has the ability, in place of
            // PerMember's sum, and the experience figure counts item 804 alone.
            expBonusPercent = HeldUpTo25(804) + 2 * t.Wins() + 6 * t.P(255) + 3 * t.F(1121) + t.E344() + e1161 +
                              t.Q() + t.EndlessBuff(3);
            const int m1162 = t.F(1162) >= 1 ? t.F(1162) : (t.P(1162) > 0 ? 1 : 0);
            moneyBonusPercent = HeldUpTo25(803) + 2 * t.Wins() + t.T(209) + t.T(249) + t.M344() + m1162 + t.Q() +
                                t.EndlessBuff(4) + 4 * t.Item25Wearers();
            dropBonusPercent = HeldUpTo25(805) + 2 * t.Wins() + (t.F(208) >= 1 ? 4 * t.F(208) : t.P(208)) +
                               (t.F(244) >= 1 ? 20 * t.F(244) : 5 * t.P(244)) + t.M344() +
                               (t.F(1163) >= 1 ? 2 * t.F(1163) : (t.P(1163) > 0 ? 2 : 0)) +
                               (t.F(173) > 0 ? 20 * t.F(173) : 0) + t.EndlessBuff(5);

            const int floor = labyrinth ? labyrinth->Floor : 0;
            const CEvent* ev = system->events ? system->events->runningEvent : nullptr;
            const bool event4720Early = ev && ev->Number == 4720 && ev->Phase <= 499;
            // Floor 14's random battles drop item 849 with a 3 in 100 chance while IsObtained(849)
            // is false.
            if (battleKind == 0 && floor == 14 && !ItemStock::IsObtained(849) && GetRand(99) < 3) AddDrop(849);
            // Battle kinds other than 0 and 2, outside the corridor, add one bonus drop. Below
            // floor 21 it is item 812..816, replaced by 809 one time in six; from floor 21 it is
            // 867..874, unless event 4720 is running before phase 500.
            if (battleKind != 0 && battleKind != 2 && t.Endless() == 0) {
                if (floor < 21) {
                    int item = 812 + GetRand(4);
                    if (GetRand(5) == 0) item = 809;
                    AddDrop(item);
                } else if (!event4720Early) {
                    AddDrop(867 + GetRand(7));
                }
                // A running event with Param above 0 adds a second drop when the party's average
                // level is at most Param: 810 or 811, or 808 one time in three.
                if (ev && ev->Param > 0 && roster->GetAverageLevel() <= ev->Param) {
                    if (floor < 21) {
                        int item = 810 + GetRand(1);
                        if (GetRand(2) == 0) item = 808;
                        AddDrop(item);
                    } else if (!event4720Early) {
                        AddDrop(867 + GetRand(7));
                    }
                }
            }
            if (battleKind == 2) AddSaturating(roster->words[Word::fieldBossesDefeated], 1);
        }
        // Input 5 or 6 before frame 120 only jumps the timer to 120; a press from frame 120 on
        // moves to state 1.
        if (system->IsInputPressed(5) || system->IsInputPressed(6)) {
            if (system->sceneTimer < 120) {
                system->sceneTimer = 120;
            } else {
                victoryState = 1;
                system->sceneTimer = 0;
                system->PlaySe(system->seDecide);
            }
        }
        return;
    }
    // State 1 waits 60 frames, then pays out everything and leaves the battle within this one
    // frame.
    if (system->sceneTimer < 60) return;

    // The MP gains go to the battle units before FinishAfterVictory copies unit MP into the
    // records, so they carry over, still capped at max MP. Skill 202 gives each front member a
    // chance of 33 percent per level to gain 1 MP.
    if (const int lv = roster->GetPartySkillLevel(202); lv > 0) {
        for (int s = 0; s < kFrontSlots; s++) {
            if (units[s] && GetRand(99) < 33 * lv) UnitRules::GainMp(*units[s], 1);
        }
    }
    if (labyrinth && labyrinth->EndlessMode > 0 && labyrinth->FloorBuffs[6].value > 0) {
        for (int s = 0; s < kPartySlots; s++) {
            if (units[s]) UnitRules::GainMp(*units[s], labyrinth->FloorBuffs[6].value);
        }
    }
    AddSaturating(roster->words[Word::battlesWon], 1);
    PayExperience();
    PayMoney();
    FinishAfterVictory();
    // Drops are given only now, after the payouts, one item for each nonzero entry.
    for (int32_t item : drops) {
        if (item == 0) continue;
        ItemStock::Give(item, 1, ItemStock::kDropCap);
        AddSaturating(roster->words[Word::itemsDropped], 1);
        if (labyrinth) AddSaturating(labyrinth->TallyItems, 1);
    }
    const int kind = battleKind;
    int lastBoss = 0;
    if (kind == 2 && labyrinth) {
        // Every field boss standing on the party's cell is deleted and its pointer cleared, and
        // ids 0..999 get a cooldown of 13. lastBoss keeps the id of the last boss removed.
        for (CFieldBoss*& boss : labyrinth->FieldBosses) {
            if (!boss || boss->x != labyrinth->PosX || boss->y != labyrinth->PosY) continue;
            if (boss->id >= 0 && boss->id < 1000) labyrinth->FieldBossCooldown[boss->id] = 13;
            lastBoss = boss->id;
            delete boss;
            boss = nullptr;
        }
    }
    // Defeating boss 61 starts event 619 at the party's position instead of the normal return.
    if (lastBoss == 61) {
        system->sceneState = SCENE_EVENT;
        system->triggerSlot = 619;
        if (system->events) system->events->StartEvent(619, labyrinth->PosX, labyrinth->PosY, 0);
    } else {
        // Random battles (kind 0) and field bosses (kind 2) return to the labyrinth; every other
        // kind returns to the event scene.
        system->sceneState = (kind == 0 || kind == 2) ? SCENE_LABYRINTH : SCENE_EVENT;
    }
    Reset();
    system->sceneTimer = 0;
    if (labyrinth) {
        AddSaturating(labyrinth->TallyBattlesWon, 1);
        labyrinth->LabyrinthState = 5;
        labyrinth->EncounterGauge = 0;
        labyrinth->WalkPoseFrames = 0;
        labyrinth->FramesSinceStep = 100;
    }
}

// ---- phase 20

namespace {

void ReleasePictures(int32_t (&handles)[5])
{
    // Deletes each loaded handle and zeroes all five, so a later call deletes nothing a second
    // time.
    for (int32_t& h : handles) {
        if (h > 0) DeleteGraph(h, 0);
        h = 0;
    }
}

}  // namespace

void CBattleManager::UpdateDefeat()
{
    const int timer = system->sceneTimer;
    switch (defeatState) {
    case 0:
        if (timer == 1) {
            // On the first frame, loads GameOver00.png through GameOver04.png into the five
            // handles.
            for (int i = 0; i < 5; i++) {
                char path[40];
                std::snprintf(path, sizeof path, "img1/Battle/GameOver%02d.png", i);
                gameOverImages[i] = LoadGraph(path, 0);
            }
            system->PlayBgm(290);
        }
        // After 240 frames, input 5 picks the route. Kinds 0, 2, 3 and 100 up go back to town,
        // kind 4 ends as if won, and every other kind is offered a retry.
        if (timer > 239 && system->IsInputPressed(5)) {
            system->sceneTimer = 0;
            if (battleKind == 0 || battleKind == 2 || battleKind == 3 || battleKind >= 100) {
                defeatState = 1;
            } else if (battleKind == 4) {
                defeatState = 10;
            } else {
                defeatState = 2;
            }
        }
        break;
    case 1: {
        if (timer <= 179) break;
        // After 180 frames the party returns to town. The defeat is counted, expedition records
        // are kept, the automap is written outside the corridor, the labyrinth tallies are cleared
        // and the entry formation is restored.
        AddSaturating(roster->words[Word::defeats], 1);
        if (labyrinth) roster->KeepBestExpeditionRecords(*labyrinth);
        Reset();
        if (labyrinth && labyrinth->EndlessMode <= 0) labyrinth->WriteAutomap(labyrinth->Floor);
        system->sceneTimer = 0;
        defeatState = 0;
        retryCursor = 0;
        if (labyrinth) {
            labyrinth->TallyBattlesWon = 0;
            labyrinth->TallyEscapes = 0;
            labyrinth->TallyExp = 0;
            labyrinth->TallyMoney = 0;
            labyrinth->TallyItems = 0;
            labyrinth->LabyrinthState = 0;
            labyrinth->EncounterGauge = 0;
            labyrinth->FramesSinceStep = 100;
        }
        if (town) town->squareCursor = 0;
        system->sceneState = SCENE_TOWN;
        roster->RestoreEntryFormation();
        ReleasePictures(gameOverImages);
        system->PlayBgm(10);
        break;
    }
    case 2:
        if (timer <= 59) break;
        if (system->IsInputPressed(1) || system->IsInputPressed(2)) {
            // Inputs 1 and 2 both toggle between retry (0) and giving up (1).
            retryCursor = retryCursor == 0 ? 1 : 0;
            system->PlaySe(system->seSelect);
        } else if (system->IsInputPressed(5)) {
            system->sceneTimer = 0;
            defeatState = retryCursor == 0 ? 3 : 1;
            system->PlaySe(system->seDecide);
        }
        break;
    case 3: {
        if (timer <= 59) break;
        // A retry rebuilds the battle in place. The queue, drops, gauges and every unit are
        // cleared, the saved formation and saved enemies come back, and phase 0 starts over. The
        // defeat still counts.
        system->PlayBgm(battleBgm);
        AddSaturating(roster->words[Word::defeats], 1);
        defeatState = 0;
        system->sceneTimer = 0;
        phase = 0;
        actorSlot = 0;
        targetSlot = 0;
        partyLost = 0;
        battleMoney = 0;
        battleExp = 0;
        tickCount = 0;
        for (ActionQueueEntry& e : queue) e = {-1, -1, -1, -1};
        for (int32_t& r : queueRepeat) r = 0;
        for (int32_t& d : drops) d = 0;
        for (int s = 0; s < kBattleSlots; s++) {
            gauges[s] = kGaugeReset;
            ClearSlotScratch(s);
            DeleteUnit(units[s]);
            units[s] = nullptr;
        }
        for (int i = 0; i < kPartySlots; i++) roster->words[Word::PartyFormation + i] = savedFormation[i];
        BuildPartyUnits();
        const CEvent* ev = system->events ? system->events->runningEvent : nullptr;
        for (int k = 0; k < 5; k++) {
            const int n = savedEnemies[k];
            if (n == 0) continue;
            // Enemy 9411 comes back at tier 2 once the running event's phase is 500 or more.
            const int tier = (n == 9411 && ev && ev->Phase >= 500) ? 2 : 1;
            CreateEnemy(kFirstEnemySlot + k, n, tier);
        }
        // The game-over pictures go with the phase, whichever way it is left.
        ReleasePictures(gameOverImages);
        break;
    }
    case 10:
        if (timer <= 59) break;
        // For kind 4, the upkeep of a win runs, carrying MP and TP over and charging TP, but no
        // experience, money or drops are paid.
        FinishAfterVictory();
        Reset();
        system->sceneState = SCENE_EVENT;
        system->sceneTimer = 0;
        if (labyrinth) {
            labyrinth->LabyrinthState = 5;
            labyrinth->EncounterGauge = 0;
            labyrinth->WalkPoseFrames = 0;
            labyrinth->FramesSinceStep = 100;
        }
        ReleasePictures(gameOverImages);
        break;
    default:
        break;
    }
}

// ---- phase 30

void CBattleManager::UpdateEscape()
{
    // The upkeep is taken from the battle units before Reset runs.
    FinishAfterEscape();
    const int kind = battleKind;
    Reset();
    AddSaturating(roster->words[Word::escapes], 1);
    // Only kind 0 goes back to the labyrinth; every other kind, field bosses included, returns to
    // the event scene.
    system->sceneState = kind < 1 ? SCENE_LABYRINTH : SCENE_EVENT;
    system->sceneTimer = 0;
    if (labyrinth) {
        AddSaturating(labyrinth->TallyEscapes, 1);
        labyrinth->LabyrinthState = 5;
        labyrinth->EncounterGauge = 0;
        labyrinth->WalkPoseFrames = 0;
        labyrinth->FramesSinceStep = 100;
    }
}
