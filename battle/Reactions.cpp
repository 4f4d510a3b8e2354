// Reactions of the party's passives: leaving a row in a swap, being hit, being knocked out.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "battle/UnitRules.h"
#include "party/CUnit.h"

using namespace UnitRules;

// Leaving the reserve triggers nothing, and the slot argument is ignored.
void CBattleManager::OnLeaveReserve(int)
{
}

void CBattleManager::OnLeaveFrontRow(int slot)
{
    // Only party slots below kFirstEnemySlot that hold a unit react. An enemy slot or an empty
    // slot returns at once.
    if (slot < 0 || slot >= kFirstEnemySlot || !units[slot]) return;
    CUnit& u = *units[slot];
    auto L = [&](int a) { return GetAbilityLevel(slot, a); };

    // Stacks kept only while in the front row; 183 and 185 let one point survive the move.
    for (int k = 0; k < 2; k++) {
        const int entry = k == 0 ? 20 : 80;
        const int keeper = k == 0 ? 183 : 185;
        int32_t& v = u.status[entry].value;
        if (L(keeper) < 1) {
            v = 0;
        } else {
            // With the keeper learned the stack drops by one, so 3 becomes 2, and the floor stops
            // a 0 from going to -1.
            v -= 1;
            if (v < 0) v = 0;
        }
    }
    // Entry 21 is cleared on every exit, and no passive keeps it.
    u.status[21].value = 0;
    if (L(227) >= 1) {
        // Gives 6 percent of max HP and of max MP per level of 227, multiplying before dividing.
        // For example, max HP 500 at level 2 gives 500*12/100 = 60.
        Heal(u, MaxHp(u) * (6 * L(227)) / 100);
        GainMp(u, MaxMp(u) * (6 * L(227)) / 100);
    }
    if (L(276) >= 1) GainMp(u, MaxMp(u) / 4);
    // Needs a spare TP and HP at or below two thirds of max. With max 300 the line is 198, so 198
    // HP refills to 300 for 1 TP.
    if (L(302) >= 1 && u.tp > 0 && u.hp <= MaxHp(u) * 66 / 100) {
        u.hp = MaxHp(u);
        u.tp -= 1;
    }
    // Entry 41 is halved by integer division, so 7 becomes 3. A value of 1 is left as it is, and
    // passive 453 prevents the halving.
    if (u.status[41].value > 1 && L(453) < 1) u.status[41].value /= 2;
}

void CBattleManager::QueueCounterAttacks(int slot)
{
    CUnit* unit = GetUnit(slot);
    if (!unit) return;
    // Enemies queue no counters. They only lose one point of entry 98 while it is positive.
    if (slot >= kFirstEnemySlot) {
        if (unit->status[98].value > 0) unit->status[98].value -= 1;
        return;
    }
    CUnit& u = *unit;
    auto L = [&](int a) { return GetAbilityLevel(slot, a); };
    // With no current skill both coefficients are 0 and instantDeath is false, so only the
    // reactions not gated on damage can fire.
    const CSpell* skill = currentSkill;
    const int attackCoef = skill ? skill->attackCoef : 0;
    const int magicCoef = skill ? skill->magicCoef : 0;
    const bool instantDeath = skill && skill->effects[6].amount >= 1;
    const bool damaging = attackCoef > 0 || magicCoef > 0;
    const int t = actorSlot;

    // Each level adds 34 to the bar that the 0..99 draw must fall under, so level 3 (bar 102)
    // always queues. The counter targets the acting slot t.
    if (L(282) >= 1 && attackCoef > 0 && GetRand(99) < 34 * L(282)) QueueAction(10010, slot, t, 1);
    if (L(293) >= 1 && magicCoef > 0 && GetRand(99) < 34 * L(293)) QueueAction(10011, slot, t, 1);
    if (L(251) >= 1 && (instantDeath || damaging)) {
        bool frontDown = false;
        for (int s = 0; s < kFrontSlots; s++) frontDown = frontDown || downFlags[s] > 0;
        // A pending instant death, or any downed front slot including this unit's own, makes 10021
        // certain. Otherwise 10020 has a 25 in 100 chance.
        if (instantDeath || frontDown) {
            QueueAction(10021, slot, t, 1);
        } else if (GetRand(99) < 25) {
            QueueAction(10020, slot, t, 1);
        }
    }
    if (L(223) >= 1 && damaging && GetRand(99) < 35 * L(223)) QueueAction(10012, slot, t, 1);
    if (L(419) >= 1 && damaging) {
        // The chance is 12 per level plus 4 for each front slot holding one of the four listed
        // characters, so level 1 with two of them gives 20.
        int c = 12 * L(419);
        for (int s = 0; s < kFrontSlots; s++) {
            const int id = GetCharacterId(s);
            if (id == 36 || id == 37 || id == 29 || id == 41) c += 4;
        }
        if (GetRand(99) < c) QueueAction(10013, slot, t, 1);
    }
    if (L(238) >= 1) {
        if (GetRand(99) < 66 * L(238)) u.mp += 1;
        // Level 2 and up allows a second MP point on its own roll. CapMp runs only after both
        // rolls.
        if (L(238) >= 2 && GetRand(99) < 66 * L(238)) u.mp += 1;
        CapMp(u);
    }
    if (L(252) >= 1) Raise(u, 10, 5 * L(252));
    if (L(254) >= 1) Raise(u, 11, 5 * L(254));
    if (L(346) >= 1) u.status[41].value += 1;
    if (L(440) >= 1) {
        Raise(u, 11, L(440));
        Raise(u, 13, L(440));
    }
    if (L(1171) >= 1) {
        // Entries 86..93 are cleared and then at most one is set: the one paired with the first
        // element the skill uses. None is set when there is no skill.
        for (int j = 86; j <= 93; j++) u.status[j].value = 0;
        for (int k = 0; k < 8 && skill; k++) {
            if (skill->elements[k] > 0) {
                u.status[86 + k].value = 1;
                break;
            }
        }
    }
}

void CBattleManager::ResolveKnockouts()
{
    for (int s = 0; s < kFrontSlots; s++) {
        // Each downed front unit runs its own knockout passives, in slot order.
        if (downFlags[s] == 0 || !units[s]) continue;
        CUnit& u = *units[s];
        auto L = [&](int a) { return GetAbilityLevel(s, a); };

        if (L(203) >= 1) {
            for (int o = 0; o < kFrontSlots; o++) {
                if (o != s && units[o]) Heal(*units[o], MaxHp(*units[o]) * (50 * L(203)) / 100);
            }
        }
        if (L(290) >= 1) {
            for (int o = 0; o < kFrontSlots; o++) {
                if (o != s && units[o]) RaiseRange(*units[o], 10, 14, 33 * L(290));
            }
            // 428 widens 290 to the reserve slots, at 16 per level of 290.
            if (L(428) >= 1) {
                for (int o = kFrontSlots; o < kPartySlots; o++) {
                    if (units[o]) RaiseRange(*units[o], 10, 14, 16 * L(290));
                }
            }
        }
        // The revivals are tried one after another; each success pays its TP.
        if (L(229) >= 1 && u.tp >= 10 && GetRand(99) < 25 * L(229)) {
            u.tp -= 10;
            u.hp = 1;
            downFlags[s] = 0;
        }
        if (L(482) >= 1 && u.status[96].value > 0 && u.tp >= 10 && GetRand(99) < 33 * L(482)) {
            u.tp -= 10;
            u.hp = 1;
            u.status[96] = {0, 0};
            downFlags[s] = 0;
        }
        // 266 overwrites HP with a third of max and clears the gauge, even when an earlier revival
        // here already set HP to 1.
        if (L(266) >= 1 && u.tp >= 6 && GetRand(99) < 30 * L(266)) {
            u.tp -= 6;
            u.hp = MaxHp(u) / 3;
            gauges[s] = 0;
            downFlags[s] = 0;
        }
        // The chance is 8 per point of entry 42, so 5 points give 40, and a success clears the
        // entry.
        if (L(354) >= 1 && u.status[42].value > 0 && u.tp >= 16 && GetRand(99) < 8 * u.status[42].value) {
            u.tp -= 16;
            u.hp = 1;
            u.status[42].value = 0;
            downFlags[s] = 0;
        }
        if (L(473) >= 1) {
            for (int e = kFirstEnemySlot; e < kBattleSlots; e++) {
                if (units[e]) Lower(*units[e], 14, 10 * L(473));
            }
        }
    }

    // The count is taken after the revivals, so a unit brought back above no longer counts as
    // down.
    int down = 0;
    for (int s = 0; s < kFrontSlots; s++) {
        if (downFlags[s] != 0) down++;
    }
    if (down == 0) return;
    for (int p = 0; p < kPartySlots; p++) {
        const int lv = GetAbilityLevel(p, 200);
        if (lv >= 1) {
            // One raise is applied per downed unit, so two down at level 1 apply 6 twice.
            for (int k = 0; k < down; k++) RaiseRange(*units[p], 10, 14, 6 * lv);
        }
    }
    for (int p = 0; p < kFrontSlots; p++) {
        const int lv = GetAbilityLevel(p, 1083);
        if (lv >= 1) {
            for (int k = 0; k < down; k++) GainMp(*units[p], MaxMp(*units[p]) * lv / 10);
        }
    }
}
