// Phase 3 plays the current action up to its impact, applies its results and pays its price;
// phase 4 removes the fallen, lets the others react, queues repeats and follow-ups and decides
// whether the battle goes on.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "battle/UnitRules.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"

using namespace UnitRules;

namespace {

// The reward a foe felled by 600 or 602 gives, two thirds more: taken in 64 bits so a rich foe
// does not wrap to a debt, and held at what the field can keep.
int32_t RaisedByTwoThirds(int32_t reward)
{
    // The sum is taken before the cap. A reward of 300 gives 300 + 198 = 498, with the division
    // truncating. A reward of 2,000,000,000 would give 3,320,000,000, so the result is held at
    // INT32_MAX.
    return static_cast<int32_t>(std::min<int64_t>(int64_t(reward) + int64_t(reward) * 66 / 100, INT32_MAX));
}

}  // namespace

// The impact steps run once per action, on the first frame the animation reports a positive result
// while impactState is still 0. The popups then move impactState on, and phase 4 begins only after
// the animation reports 2 and the popups have reached 2.
void CBattleManager::UpdateExecution()
{
    if (system->battleAnimation != 1) return;
    if (impactState > 0) framesSinceImpact += 1;
    if (animateResult > 0 && impactState == 0) {
        impactState = 1;
        // The flags are cleared so that MarkFallenUnits marks only this action's fallen.
        // ApplyImpactRules runs after it because every reward rule reads these flags.
        for (int32_t& d : downFlags) d = 0;
        if (currentSkill) currentSkill->OnImpact();
        ApplyPendingHp();
        MarkFallenUnits();
        ApplyImpactRules();
    }
    if (animateResult == 2 && impactState == 2) {
        ResolveKnockouts();
        system->sceneTimer = 0;
        // The timer is reset so phase 4 starts from frame 0.
        phase = 4;
    }
}

// Reward raises compound in the order written, since each multiplies the value already raised. A
// drop chance of 30 with ability 173 and item 47 becomes 30 + 12 = 42, then 42 + 8 = 50.
void CBattleManager::ApplyImpactRules()
{
    CSpell* skill = currentSkill;
    if (!skill) return;
    // A hook that replaced the units may leave the actor's slot empty; the rules that need
    // the actor then do nothing.
    CUnit* actor = GetUnit(actorSlot);
    auto L = [&](int a) { return GetAbilityLevel(actorSlot, a); };
    auto forDownEnemies = [&](auto fn) {
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            if (units[s] && downFlags[s] > 0) fn(*units[s]);
        }
    };
    auto raiseDrops = [](CUnit& e, auto rule) {
        for (DropSlot& d : e.drops) d.chance = rule(d.chance);
    };
    CUnit* target = GetUnit(targetSlot);
    const bool targetDown = target && downFlags[targetSlot] > 0;
    const bool offensive = skill->attackCoef > 0 || skill->magicCoef > 0;

    // aux counts the impacts that status 22 still lasts. With aux 2, the next two impacts take it
    // to 1 and then 0, and the third clears the value.
    if (actor && actor->status[22].value != 0) {
        if (actor->status[22].aux < 1) {
            actor->status[22].value = 0;
        } else {
            actor->status[22].aux -= 1;
        }
    }
    // Each raise truncates. An exp of 95 gains 9 and becomes 104.
    if (L(1164) >= 1) forDownEnemies([](CUnit& e) { e.exp += e.exp * 10 / 100; });
    if (L(1165) >= 1) forDownEnemies([](CUnit& e) { e.money += e.money * 10 / 100; });
    if (L(1166) >= 1) forDownEnemies([&](CUnit& e) { raiseDrops(e, [](int32_t c) { return c + c / 6; }); });
    if (L(173) >= 1) forDownEnemies([&](CUnit& e) { raiseDrops(e, [](int32_t c) { return c + c * 40 / 100; }); });
    if (skill->id == 600 && targetDown) target->money = RaisedByTwoThirds(target->money);
    if (skill->id == 601 && targetDown) raiseDrops(*target, [](int32_t c) { return c * 2; });
    if (HasEquipped(actorSlot, 47)) forDownEnemies([&](CUnit& e) { raiseDrops(e, [](int32_t c) { return c + c / 5; }); });
    if (L(1166) >= 1) forDownEnemies([&](CUnit& e) { raiseDrops(e, [](int32_t c) { return c + c / 5; }); });
    if (skill->id == 602 && targetDown) target->exp = RaisedByTwoThirds(target->exp);
    if (HasEquipped(actorSlot, 56)) forDownEnemies([](CUnit& e) { e.exp += e.exp * 10 / 100; });
    if (skill->id == 741) {
        // With p = 40, an exp of 200 becomes 280. With p = 25, it becomes 250.
        const int p = L(186) >= 1 ? 40 : 25;
        forDownEnemies([&](CUnit& e) {
            e.exp += e.exp * p / 100;
            e.money += e.money * p / 100;
            raiseDrops(e, [&](int32_t c) { return c + c * p / 100; });
        });
    }
    // pendingHp still holds this action's values here; it is cleared only at the end of
    // UpdateAftermath.
    if (L(451) >= 1) {
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            if (units[s] && pendingHp[s] > 0) units[s]->status[79].value = 1;
        }
    }
    // Only skills with a positive attack or magic coefficient trigger these rules.
    if (actor && offensive) {
        if (L(1021) >= 1) Raise(*actor, 10, 4 * L(1021));
        if (L(1031) >= 1) Raise(*actor, 12, 4 * L(1031));
        if (L(435) >= 1 && actor->hp < MaxHp(*actor)) {
            // The heal can overshoot and is clamped afterwards. With a max of 500, an hp of 480
            // becomes 520, which is capped to 500.
            actor->hp += MaxHp(*actor) * 8 / 100;
            CapHp(*actor);
        }
        if (HasEquipped(actorSlot, 55) && actor->hp < MaxHp(*actor)) {
            actor->hp += MaxHp(*actor) * 4 / 100;
            CapHp(*actor);
        }
    }
    for (int s = 0; s < kFrontSlots; s++) {
        // Integer halving takes a value of 9 to 4, and a value of 1 to 0.
        if (units[s] && units[s]->status[75].value > 0 && pendingHp[s] > 0) units[s]->status[75].value /= 2;
    }
    if (actor && L(352) >= 1 && (skill->id == 755 || skill->id == 756 || skill->id == 757)) {
        int32_t& v = actor->status[42].value;
        v += 1;
        if (L(351) >= 1 && IsInFrontRow(52)) v += 1;
        // The stack grows by 1, or by 2 when 351 applies, and is capped at the level of 352. At
        // level 3, a stack of 2 becomes 4 and is cut to 3.
        if (v > L(352)) v = L(352);
    }
    // PayGaugeAndMp dereferences the actor, so it is reached only when one is present.
    if (!actor) return;
    PayGaugeAndMp();
    if (actorSlot < kFirstEnemySlot && actor->unitId == 25 && skill->id != 620 && skill->id < 999) {
        // Party unit 25 pays an extra 6 − L(278) MP. At level 2 that is 4 MP, clamped at 0.
        actor->mp -= 6 - L(278);
        if (actor->mp < 0) actor->mp = 0;
        CapMp(*actor);
    }
    if (L(387) >= 1 && skill->id == 505) {
        bool hitEnemy = false;
        // MP is granted once if any enemy took damage, however many did.
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) hitEnemy = hitEnemy || pendingHp[s] > 0;
        if (hitEnemy) GainMp(*actor, L(387));
    }
}

void CBattleManager::PayGaugeAndMp()
{
    CSpell* skill = currentSkill;
    CUnit* actor = GetUnit(actorSlot);
    auto L = [&](int a) { return GetAbilityLevel(actorSlot, a); };
    int32_t& gauge = gauges[actorSlot];
    // A value of −1 leaves the gauge as it stands. The draw happens for any other value, even for
    // skills outside 640–644. At level 2 of 497, the chance is r < 24, and an actionValue of 4000
    // becomes 10000 − 3000 = 7000.
    if (skill->actionValue != -1) {
        const int r = GetRand(99);
        if (r < 12 * L(497) && skill->id >= 640 && skill->id <= 644) {
            gauge = 10000 - (10000 - skill->actionValue) / 2;
        } else {
            gauge = skill->actionValue;
        }
    }
    // A tenth of the gap is closed: a gauge 5000 below kGaugeTurn gains 500.
    if (L(1013) >= 1 && gauge < kGaugeTurn) gauge += (kGaugeTurn - gauge) / 10;

    // Only front slots pay MP; enemies and the other slots stop here.
    if (actorSlot >= kFrontSlots) return;
    const int32_t cost = skill->cost;
    // The draws are made only as far as the tests get.
    if ((L(1082) >= 1 || L(1123) >= 1) && L(280) < 1) {
        if (GetRand(99) < 20 && cost >= 1) return;
    }
    if (HasEquipped(actorSlot, 60)) {
        if (GetRand(99) < 15 && cost >= 1) return;
    }
    actor->mp -= cost;
    if (actor->mp < 0) actor->mp = 0;
    CapMp(*actor);
    // This is reached only when the actor actually paid. Every other front unit holding at least
    // the cost pays it too; a unit holding less pays nothing.
    if (L(1204) >= 1) {
        for (int s = 0; s < kFrontSlots; s++) {
            if (s != actorSlot && units[s] && units[s]->mp >= cost) units[s]->mp -= cost;
        }
    }
}

void CBattleManager::UpdateAftermath()
{
    CUnit* actor = GetUnit(actorSlot);
    // The bonus repeats for each enemy marked down this action that still has HP above 0.
    if (actor && GetAbilityLevel(actorSlot, 312) >= 1) {
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            if (!units[s] || units[s]->hp <= 0 || downFlags[s] <= 0) continue;
            if (actor->hp < MaxHp(*actor)) {
                actor->hp += MaxHp(*actor) * 12 / 100;
                CapHp(*actor);
            }
            GainMp(*actor, 1);
            RaiseRange(*actor, 10, 14, 12);
        }
    }
    // Enemies revived here get their flag reset, so the later steps do not count them as down.
    // Removed units keep their flag of 1 until the loop below clears it.
    RemoveFallenUnits();
    for (int s = 0; s < kBattleSlots; s++) {
        // Counters are queued only for slots that took a pending value of 2 or more.
        if (pendingHp[s] >= 2) QueueCounterAttacks(s);
    }
    ApplyAfterActionAbilities();
    QueueRepeatsAndFollowUps();
    for (int k = 0; k < kBattleSlots; k++) RefreshDerivedStates(k);
    for (int s = 0; s < kBattleSlots; s++) {
        if (units[s] && units[s]->status[3].value > 0) {
            // The halving is one-off because the entry is cleared at once. A gauge of 12000
            // becomes 6000.
            gauges[s] /= 2;
            units[s]->status[3] = {0, 0};
        }
    }
    for (int s = 0; s < kBattleSlots; s++) {
        downFlags[s] = 0;
        pendingHp[s] = 0;
    }
    system->sceneTimer = 0;

    bool enemiesLeft = false;
    bool frontLeft = false;
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) enemiesLeft = enemiesLeft || units[s];
    for (int s = 0; s < kFrontSlots; s++) frontLeft = frontLeft || units[s];
    // Victory first: a double fall is a win.
    if (!enemiesLeft) {
        phase = 10;
    } else if (!frontLeft) {
        phase = 20;
    } else {
        phase = 1;
    }
}

void CBattleManager::RemoveFallenUnits()
{
    auto remove = [&](int s) {
        DeleteUnit(units[s]);
        units[s] = nullptr;
    };
    for (int s = 0; s < kBattleSlots; s++) {
        // Only a flag of exactly 1 is handled. A fallen party unit is always deleted and counted
        // in partyLost.
        if (downFlags[s] != 1 || !units[s]) continue;
        CUnit& u = *units[s];
        if (s < kFirstEnemySlot) {
            remove(s);
            partyLost += 1;
            continue;
        }
        // aiScratch[20] records that this revival has been used, so a second fall passes on to the
        // removal rules below.
        if (u.unitId == 9042 && u.aiScratch[20] == 0) {
            downFlags[s] = 0;
            u.hp = 1;
            u.aiScratch[20] = 1;
            gauges[s] = 20000;
            QueueAction(20056, s, s, 10);
            continue;
        }
        // aiScratch[10] steps from 1 to 2 to 3 across two revivals. A fall at 3 matches neither
        // case and passes on to the removal rules.
        if (u.unitId == 9412 && (u.aiScratch[10] == 1 || u.aiScratch[10] == 2)) {
            const bool first = u.aiScratch[10] == 1;
            downFlags[s] = 0;
            u.hp = 1;
            u.stats[StatDefence] = 132000;
            u.stats[StatMind] = first ? 9600 : 132000;
            u.stats[15] = first ? 1000 : 150;
            u.aiScratch[10] = first ? 2 : 3;
            for (int j = 0; j <= 6; j++) u.status[j].value = 0;
            for (int j = 10; j <= 16; j++) u.status[j].value = 0;
            QueueAction(first ? 20206 : 20213, s, s, 1);
            continue;
        }
        // These kinds pay fixed sums instead of the unit's own exp and money, and they roll no
        // drops.
        if (battleKind == 111 || battleKind == 211) {
            battleExp += battleKind == 111 ? 160000 : 500000;
            battleMoney += battleKind == 111 ? 40000 : 128000;
            remove(s);
        } else if (battleKind == 301) {
            remove(s);
        } else if (battleKind >= 100 && battleKind <= 399) {
            int left = 0;
            // The falling unit is still in its slot, so a count below 2 means it is the last
            // enemy.
            for (int e = kFirstEnemySlot; e < kBattleSlots; e++) left += units[e] ? 1 : 0;
            if (left < 2) {
                // The last of a formation stays to cast the formation's closing skill.
                downFlags[s] = 0;
                u.hp = 1;
                gauges[s] = 50000;
                // Kinds 100–199 close with 20172 and drop the sprite, kinds 200–299 close with
                // 20173, and the rest up to 399 close with 20187. Kind 301 never reaches this
                // branch.
                int closing = 20187;
                if (battleKind <= 199) {
                    closing = 20172;
                    if (u.sprite != 0) DeleteGraph(u.sprite, 0);
                    u.sprite = 0;
                } else if (battleKind <= 299) {
                    closing = 20173;
                }
                QueueAction(closing, s, s, 1);
            } else {
                remove(s);
            }
        } else {
            battleExp += u.exp;
            battleMoney += u.money;
            RollDrops(s);
            if (roster && u.unitId >= 0 && u.unitId < kEnemyNumbers) {
                int32_t& kills = roster->words[Word::DefeatCounts + u.unitId];
                kills += 1;
                // The count is clamped at kDefeatCountCap, so it cannot wrap.
                if (kills > kDefeatCountCap) kills = kDefeatCountCap;
            }
            if (labyrinth && labyrinth->EndlessMode == 1 && u.unitId >= 3001 && u.unitId <= 3999)
                endlessScore += (u.unitId - 2900) / 100 + 1;
            remove(s);
        }
    }
}

void CBattleManager::ApplyAfterActionAbilities()
{
    CUnit* actor = GetUnit(actorSlot);
    if (!actor) return;
    auto L = [&](int a) { return GetAbilityLevel(actorSlot, a); };
    bool anyDown = false;
    // The flags here already reflect RemoveFallenUnits: removed foes count as down, and revived
    // ones do not.
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) anyDown = anyDown || downFlags[s] > 0;

    if (L(245) >= 1 && anyDown) gauges[actorSlot] = 20000;
    if (L(247) >= 1 && anyDown) {
        GainMp(*actor, L(247));
        RaiseRange(*actor, 10, 14, 8 * L(247));
    }
    auto rule330 = [&]() {
        if (anyDown) {
            RaiseRange(*actor, 10, 14, 15);
        } else {
            GainMp(*actor, 1);
        }
    };
    if (L(330) >= 1) rule330();
    // rule330 can run twice in one action: once for the actor's own level, and once more when the
    // front row holds both 330 and 450.
    if (GetFrontRowAbilityLevel(330) > 0 && GetFrontRowAbilityLevel(450) > 0) rule330();
    if (L(315) >= 1 && anyDown) {
        GainMp(*actor, 1);
        // The test passes at full HP as well; the cap then removes any excess.
        if (actor->hp <= MaxHp(*actor)) {
            actor->hp += MaxHp(*actor) * 33 / 100;
            CapHp(*actor);
        }
        RaiseRange(*actor, 10, 14, 20);
    }
    if (L(322) >= 1 && !anyDown) RaiseRange(*actor, 10, 14, 7);
    const CSpell* skill = currentSkill;
    if (!skill) return;
    if (L(258) >= 1 && (skill->attackCoef > 0 || skill->magicCoef > 0)) actor->status[21].value += 1;
    if (L(270) >= 1) {
        // Each element the skill carries sets entry 23 + k to the level, so the entries span 23 to
        // 23 + kElementCount − 1.
        for (int k = 0; k < kElementCount; k++) {
            if (skill->elements[k] >= 1) actor->status[23 + k].value = L(270);
        }
    }
}

void CBattleManager::QueueRepeatsAndFollowUps()
{
    CUnit* actor = GetUnit(actorSlot);
    const CSpell* skill = currentSkill;
    if (!actor || !skill) return;
    auto L = [&](int a) { return GetAbilityLevel(actorSlot, a); };
    auto firstEnemy = [&]() {
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            if (units[s]) return s;
        }
        return -1;
    };
    // A repeat does not order another repeat through entry 78: a concentrate that sets it in
    // its own hook runs twice instead of forever.
    if (currentIsRepeat) actor->status[78].value = 0;
    bool repeat = false;
    // The draw is taken only when 280 is learnt. At levels 2 and 1 of 413, it must fall below 40.
    if (L(280) >= 1 && GetRand(99) < 15 * L(280) + 10 * L(413)) {
        repeat = true;
    } else if (actor->status[78].value >= 1) {
        repeat = true;
    }
    if (repeat) {
        actor->status[78].value = 0;
        // When the target has gone, the repeat aims at the first enemy present. If none is left,
        // nothing is queued and entry 78 stays cleared.
        if (!GetUnit(targetSlot)) {
            const int e = firstEnemy();
            if (e >= 0) {
                // The skill's cost is added back to MP before the repeat is queued. On this path
                // it is added even when negative, unlike the branch below.
                actor->mp += skill->cost;
                QueueRepeat(skill->id, actorSlot, e, skill->level);
            }
        } else {
            if (skill->cost >= 0) actor->mp += skill->cost;
            QueueRepeat(skill->id, actorSlot, targetSlot, skill->level);
        }
    }
    // Entry 81 counts follow-ups. Each action holding enough MP spends one of them, even when no
    // target is found.
    if (actor->status[81].value > 0 && actor->mp >= skill->cost) {
        const int target = GetUnit(targetSlot) ? targetSlot : firstEnemy();
        actor->status[81].value -= 1;
        if (target >= 0) QueueAction(skill->id, actorSlot, target, skill->level);
    }
}
