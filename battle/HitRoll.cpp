// Which slots an action covers, and whether it hits each of them.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"

namespace {

// Sets every flag from `from` to `to`, both ends included, to 1, and checks no bounds. In this
// file it is called only with 0..3, 12..14, 15..16 and 12..16.
void Mark(int32_t* flags, int from, int to)
{
    for (int s = from; s <= to; s++) flags[s] = 1;
}

// The enemy line of the chosen slot: the front line 12..14 or the back line 15..16.
void MarkEnemyLine(int32_t* flags, int chosen)
{
    if (chosen <= 14) Mark(flags, 12, 14);
    else Mark(flags, 15, 16);
}

bool IsSlot(int s)
{
    return s >= 0 && s < kBattleSlots;
}

// Clamps from above only. For example, 95 raised by 10 with cap 100 gives 100. A negative amount
// lowers the value with no floor.
void RaiseCapped(int32_t& value, int amount, int cap)
{
    value += amount;
    if (value > cap) value = cap;
}

// -48 lowered by 5 with floor -50 gives -50.
void LowerFloored(int32_t& value, int amount, int floor)
{
    value -= amount;
    if (value < floor) value = floor;
}

// A sum of 1 or more is the test for the ability 364 and 1192 branches in RollHitOn.
int CoefficientSum(const CSpell& s)
{
    return s.attackCoef + s.magicCoef + s.defenceCoef + s.mindCoef;
}

}  // namespace

// Clears every flag before marking, so nothing from the previous action stays. Kinds 0..3 aim at
// the enemy side and 10..13 at the party when a front slot casts, and the reverse when an enemy
// casts. A caster in a reserve slot is neither front nor enemy, so only kTargetSelf or
// kTargetEveryone marks anything for it. A kind that matches no branch leaves all flags 0.
void CBattleManager::MarkTargets(int kind, int chosen, int caster)
{
    for (int32_t& f : hitFlags) f = 0;
    const bool front = caster >= 0 && caster < kFrontSlots;
    const bool enemy = caster >= kFirstEnemySlot;

    if (kind == kTargetSelf) {
        if (IsSlot(caster)) hitFlags[caster] = 1;
    } else if ((front && kind == 0) || (enemy && kind == 10)) {
        if (IsSlot(chosen)) hitFlags[chosen] = 1;
    } else if ((front && (kind == 1 || kind == 2)) || (enemy && (kind == 11 || kind == 12))) {
        MarkEnemyLine(hitFlags, chosen);
    } else if ((front && kind == 3) || (enemy && kind == 13)) {
        Mark(hitFlags, 12, 16);
    } else if ((front && kind == 10) || (enemy && kind == 0)) {
        if (IsSlot(chosen)) hitFlags[chosen] = 1;
    } else if ((front && kind >= 11 && kind <= 13) || (enemy && kind >= 1 && kind <= 3)) {
        Mark(hitFlags, 0, 3);
    } else if (kind == kTargetEveryone) {
        // Both sides are marked, but the reserve slots between 3 and 12 are not.
        Mark(hitFlags, 0, 3);
        Mark(hitFlags, 12, 16);
    }
}

// Leaves each slot at 1 for a hit, -1 for a miss or 0 for not covered. The actor and front-row
// passives below read those results, so they must run after the rolls.
void CBattleManager::RollHits()
{
    CUnit* actor = GetUnit(actorSlot);
    // With no skill or no actor, all flags end at 0 and nothing below runs. This is what lets
    // RollHitOn dereference both without checks.
    if (!currentSkill || !actor) {
        // An action whose caster is gone covers nobody.
        for (int32_t& f : hitFlags) f = 0;
        return;
    }
    const CSpell& skill = *currentSkill;
    MarkTargets(skill.targetKind, targetSlot, actorSlot);

    for (int i = 0; i < kBattleSlots; i++) {
        if (hitFlags[i] < 1) continue;
        // A covered but empty slot drops to 0 and is never rolled, since RollHitOn dereferences
        // units[i].
        if (!units[i]) {
            hitFlags[i] = 0;
            continue;
        }
        RollHitOn(i);
    }

    const int a239 = GetAbilityLevel(actorSlot, 239);
    // After rolling, a flag of 1 means a landed hit. Take level 2 with one hit target whose status
    // 4 is set: the actor gains 2 MP, capped at max MP, and 20 on each of statuses 10..14, capped
    // at 100.
    if (a239 >= 1) {
        bool frightenedTarget = false;
        for (int s = 0; s < kBattleSlots; s++) {
            if (units[s] && units[s]->status[4].value >= 1 && hitFlags[s] >= 1) frightenedTarget = true;
        }
        if (frightenedTarget) {
            actor->mp += a239;
            if (actor->mp > actor->stats[StatMaxMp]) actor->mp = actor->stats[StatMaxMp];
            for (int k = 10; k <= 14; k++) RaiseCapped(actor->status[k].value, 10 * a239, 100);
        }
    }

    const int a242 = GetAbilityLevel(actorSlot, 242);
    if (a242 >= 1 && (skill.attackCoef > 0 || skill.magicCoef > 0)) {
        for (int s = 0; s < kBattleSlots; s++) {
            if (!units[s] || hitFlags[s] < 1) continue;
            for (int k = 10; k <= 16; k++) {
                int32_t& change = units[s]->status[k].value;
                // GetRand(99) yields 0..99, so each positive change 10..16 is zeroed with a chance
                // of 20 percent per level. At level 2 that is 40 percent, and at level 5 or more
                // it is always.
                if (change > 0 && GetRand(99) < 20 * a242) change = 0;
            }
        }
    }

    // This applies only to an enemy actor. A single front-slot miss lowers its statuses 10..14 by
    // 8 each, floored at -50.
    if (GetFrontRowAbilityLevel(409) >= 1 && actorSlot >= kFirstEnemySlot) {
        bool frontMissed = false;
        for (int s = 0; s < kFrontSlots; s++) {
            if (hitFlags[s] == -1) frontMissed = true;
        }
        if (frontMissed) {
            for (int k = 10; k <= 14; k++) LowerFloored(actor->status[k].value, 8, -50);
        }
    }
}

void CBattleManager::RollHitOn(int i)
{
    CUnit& actor = *units[actorSlot];
    CUnit& target = *units[i];
    const CSpell& skill = *currentSkill;
    const int sum = CoefficientSum(skill);

    const int64_t acc = int64_t(int32_t(GetEffectiveStat(actorSlot, StatAccuracy, 1, 1))) + skill.accuracyBonus;
    int64_t eva = int32_t(GetEffectiveStat(i, StatEvasion, 1, 1));
    // The chance is a percentage. Accuracy 90 against evasion 20 gives 9000 / 120 = 75, a hit when
    // GetRand(99) is below 75. A chance of 100 or more always hits, and 0 or less never does.
    if (acc >= 10000) eva = 0;
    // Evasion of -100 or less would divide by zero or flip the sign; read it as a sure hit.
    int64_t chance = eva + 100 > 0 ? acc * 100 / (eva + 100) : acc * 100;
    if (actorSlot >= kFirstEnemySlot && skill.targetKind == kTargetAllFoes) {
        int a362 = GetAbilityLevel(i, 362);
        // Level 2 with chance 75 adds 2 * 75 * 8 / 100 = 12, giving 87.
        if (a362 >= 1) chance = chance + a362 * chance * 8 / 100;
    }
    const bool hit = GetRand(99) < chance;
    hitFlags[i] = hit ? 1 : -1;

    if (sum >= 1 && GetAbilityLevel(i, 364) >= 1) {
        // Status 46 counts hits in a row, because any miss resets it to 0.
        if (hit) target.status[46].value += 1;
        else target.status[46].value = 0;
    }

    if (actorSlot < kFrontSlots && sum >= 1 && GetAbilityLevel(actorSlot, 1192) >= 1) {
        // Drains the enemies' buffs into the actor, once per covered target reached.
        for (int j = kFirstEnemySlot; j < kBattleSlots; j++) {
            // Slots not yet rolled still hold 1 from marking, so they count here, while earlier
            // misses at -1 do not.
            if (!units[j] || hitFlags[j] < 1) continue;
            for (int k = 10; k <= 14; k++) {
                int32_t& theirs = units[j]->status[k].value;
                if (theirs < 1) continue;
                // The share is a truncated fifth. For example, 23 moves 4 to the actor and leaves
                // 19, and values under 5 move nothing.
                int32_t share = theirs / 5;
                RaiseCapped(actor.status[k].value, share, 100);
                theirs -= share;
            }
        }
    }

    if (!hit && GetAbilityLevel(i, 361) >= 1) {
        gauges[i] += GetAbilityLevel(i, 458) >= 1 ? 10000 : 3000;
    }
    if (GetAbilityLevel(i, 407) >= 1) {
        if (!hit) target.status[74].value += 1;
        // The cap of 5 is applied on a hit too.
        if (target.status[74].value > 5) target.status[74].value = 5;
    }
    if (!hit && GetAbilityLevel(i, 457) >= 1) {
        if (GetRand(99) < 33) target.status[81].value += 1;
        if (target.status[81].value > 5) target.status[81].value = 5;
    }
    // A miss on any slot that has item 59 equipped triggers this, whichever side the slot is on.
    // Every occupied front slot gains 5 on statuses 10..14, capped at 100, and every occupied
    // enemy slot loses 5, floored at -50.
    if (!hit && HasEquipped(i, 59) == 1) {
        for (int s = 0; s < kFrontSlots; s++) {
            if (!units[s]) continue;
            for (int k = 10; k <= 14; k++) RaiseCapped(units[s]->status[k].value, 5, 100);
        }
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            if (!units[s]) continue;
            for (int k = 10; k <= 14; k++) LowerFloored(units[s]->status[k].value, 5, -50);
        }
    }
}
