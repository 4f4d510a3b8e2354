// The battle's frame: the update of the current phase, then the drawing of the phase it left,
// then the tint keys. Phase 0 opens the battle; phase 1, the tick, serves the action queue,
// regenerates the reserve, hands out turns or lets time pass.
#include <initializer_list>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "battle/UnitRules.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"

namespace {

// Scan codes of the keys 1, 2, 3 (raise) and Q, W, E (lower) of the red, green and blue tint.
constexpr int kTintRaiseKeys[3] = {2, 3, 4};
constexpr int kTintLowerKeys[3] = {16, 17, 18};

// Both keys are read every frame, so holding both nets zero unless a clamp hits. The tint stays in
// 0..255.
void StepTint(int& tint, int raiseKey, int lowerKey)
{
    if (CheckHitKey(raiseKey)) {
        tint += 3;
        if (tint > 255) tint = 255;
    }
    if (CheckHitKey(lowerKey)) {
        tint -= 3;
        if (tint < 0) tint = 0;
    }
}

}  // namespace

void CBattleManager::RunFrame()
{
    // Updates run first, so a phase change made here is already drawn by the new phase's drawing
    // below.
    switch (phase) {
    case 0: UpdateStart(); break;
    case 1: UpdateTick(); break;
    case 2: UpdateCommand(); break;
    case 3: UpdateExecution(); break;
    case 4: UpdateAftermath(); break;
    case 10: UpdateVictory(); break;
    case 20: UpdateDefeat(); break;
    case 30: UpdateEscape(); break;
    default: break;
    }
    // The phase as the update left it; escape has no drawing of its own.
    switch (phase) {
    case 0: DrawStart(); break;
    case 1: DrawTick(); break;
    case 2: DrawCommand(); break;
    case 3: DrawExecution(); break;
    case 4: DrawAftermath(); break;
    case 10: DrawVictory(); break;
    case 20: DrawDefeat(); break;
    default: break;
    }
    // Held keys move a tint 3 per frame, so a full sweep from 0 to 255 takes 85 frames.
    if (labyrinth) {
        StepTint(labyrinth->FloorTint[0], kTintRaiseKeys[0], kTintLowerKeys[0]);
        StepTint(labyrinth->FloorTint[1], kTintRaiseKeys[1], kTintLowerKeys[1]);
        StepTint(labyrinth->FloorTint[2], kTintRaiseKeys[2], kTintLowerKeys[2]);
    }
}

void CBattleManager::UpdateStart()
{
    // The set-up runs once, on the first opening frame. Any later timer value skips it.
    if (system->sceneTimer == 1) {
        for (int s = 0; s < kFrontSlots; s++) {
            CRosterRecord* record = MemberRecordInSlot(s);
            if (record) record->battleCount += 1;
        }
        if (labyrinth && labyrinth->EndlessMode == 1) endlessScore = 10;
        for (int i = 0; i < kPartySlots; i++) {
            CUnit* u = units[i];
            auto L = [&](int a) { return GetAbilityLevel(i, a); };
            if (L(184) >= 1) u->status[42].value = L(184);
            // GetRand(99) yields 0..99, so the chance is 40 per level out of 100, and level 3
            // always fires. The next line runs after this one, so a success there overrides this
            // gauge with 20000.
            if (L(1012) >= 1 && GetRand(99) < 40 * L(1012)) gauges[i] = 10000;
            if (L(256) >= 1 && GetRand(99) < 50 * L(256)) gauges[i] = 20000;
            if (L(1022) >= 1) u->status[10].value += 8 * L(1022);
            if (L(1032) >= 1) u->status[12].value += 8 * L(1032);
            // The owner gains 32. When the owner stands in the front row, every other front-row
            // unit gains 16 as well.
            if (L(1002) >= 1) {
                u->status[11].value += 32;
                if (i < kFrontSlots) {
                    for (int o = 0; o < kFrontSlots; o++) {
                        if (o != i && units[o]) units[o]->status[11].value += 16;
                    }
                }
            }
            // Abilities 470 and 471 are checked separately, so a unit with both gains 20 and then
            // 30 in each of statuses 11 and 13.
            for (int a : {470, 471}) {
                if (L(a) < 1) continue;
                const int amount = a == 470 ? 20 : 30;
                UnitRules::Raise(*u, 11, amount);
                UnitRules::Raise(*u, 13, amount);
            }
        }
        // Each front unit still below a turn gets a 20 in 100 chance to start the battle with a
        // full gauge.
        if (GetFrontRowAbilityLevel(1104) >= 1) {
            for (int s = 0; s < kFrontSlots; s++) {
                if (units[s] && gauges[s] < kGaugeTurn && GetRand(99) < 20) gauges[s] = kGaugeTurn;
            }
        }
    }
    if (system->sceneTimer >= 60) {
        phase = 1;
        system->sceneTimer = 0;
    }
}

void CBattleManager::UpdateTick()
{
    // An entry with skill id -1 means the queue is empty. Queued actions are served one per tick,
    // before any gauge work.
    if (queue[0].skillId != -1) {
        ServeQueuedAction();
        return;
    }
    // A full reserve gauge is the member's regeneration tick, never a turn.
    for (int s = kFrontSlots; s < kPartySlots; s++) {
        CUnit* u = units[s];
        if (!u || gauges[s] < kGaugeTurn) continue;
        if (u->hp < UnitRules::MaxHp(*u)) {
            // Heals a percentage of max HP, then caps it. For example, max HP 500 at rate 10 heals
            // 50.
            u->hp += UnitRules::MaxHp(*u) * u->hpRegenRate / 100;
            UnitRules::CapHp(*u);
        }
        UnitRules::GainMp(*u, u->mpRegen);
        // Resetting before the search below keeps a full reserve gauge from being taken as a turn.
        gauges[s] = kGaugeReset;
        const int lv = GetAbilityLevel(s, 439);
        if (lv >= 1) {
            // Status 77 grows by one per regeneration tick, capped at the level of ability 439.
            u->status[77].value += 1;
            if (u->status[77].value > lv) u->status[77].value = lv;
        }
    }
    int best = -1;
    // Strict greater-than means ties go to the lowest slot.
    for (int s = 0; s < kBattleSlots; s++) {
        if (units[s] && (best < 0 || gauges[s] > gauges[best])) best = s;
    }
    if (best >= 0 && gauges[best] >= kGaugeTurn) {
        actorSlot = best;
        // Front-row members open the command phase. Any other slot picks its own action through
        // ChooseAction, and the phase stays at 1.
        if (best < kFrontSlots) {
            BeginTurn(best);
            for (int k = 0; k < kBattleSlots; k++) RefreshDerivedStates(k);
            phase = 2;
            system->sceneTimer = 0;
        } else {
            units[best]->status[79].value = 0;
            BeginTurn(best);
            for (int k = 0; k < kBattleSlots; k++) RefreshDerivedStates(k);
            if (units[best]) units[best]->ChooseAction();
        }
        return;
    }
    // Time passes only in ticks where no unit has a full gauge.
    LetTimePass();
}

void CBattleManager::ServeQueuedAction()
{
    // Copied by value because RemoveQueuedAction changes queue[0]. The repeat flag is read before
    // the removal for the same reason.
    const ActionQueueEntry entry = queue[0];
    currentIsRepeat = queueRepeat[0];
    RemoveQueuedAction(0);
    // The caster is the actor while its skill is built: the skill's constructor and the
    // actor abilities read it.
    actorSlot = entry.casterSlot;
    targetSlot = entry.targetSlot;
    if (!GetUnit(entry.casterSlot)) {
        DeleteSpell(currentSkill);
        currentSkill = nullptr;
    } else {
        CreateSkill(entry.skillId, entry.level, this);
    }
    // No skill results either from a missing caster or from CreateSkill leaving currentSkill null.
    if (!currentSkill) {
        // Nothing can play; the caster waits a base turn so it does not act again at once.
        if (entry.casterSlot >= 0 && entry.casterSlot < kBattleSlots) gauges[entry.casterSlot] = kGaugeReset;
        return;
    }
    // Clears the per-action state, then resolves in a fixed order: hits first, then damage, then
    // status effects.
    animateResult = 0;
    impactState = 0;
    framesSinceImpact = 0;
    RollHits();
    ComputeDamage();
    ApplyStatusEffects();
    phase = 3;
    system->sceneTimer = 0;
}

void CBattleManager::LetTimePass()
{
    for (int s = 0; s < kBattleSlots; s++) {
        CUnit* u = units[s];
        if (!u || u->status[0].value < 1) continue;
        // The base rate is 40 for party slots, 6 for bosses and 100 for other enemies. It is then
        // scaled by the curve of effective stat 7.
        int32_t base = s < kFirstEnemySlot ? 40 : (u->bossFlag >= 1 ? 6 : 100);
        int32_t rate = int32_t(ApplyStatCurve(GetEffectiveStat(s, 7, 0, 1))) * base / 100;
        if (GetFrontRowAbilityLevel(374) >= 1 && GetFrontRowStatusMax(59) >= 1) rate += rate * 12 / 100;
        // For party members, the rate grows with the poison value. A value of 500 scales it to 105
        // percent.
        if (s < kFirstEnemySlot) rate = (u->status[0].value / 100 + 100) * rate / 100;
        // The rate is in hundredths of a percent of max HP. Max HP 1000 at rate 50 loses 5, and
        // any result below 1 still takes 1.
        const int64_t damage = UnitRules::MaxHp(*u) * rate / 10000;
        u->hp -= damage >= 1 ? damage : 1;
        // Poison never knocks a unit out.
        if (u->hp <= 0) u->hp = 1;
    }
    for (int s = 0; s < kBattleSlots; s++) {
        CUnit* u = units[s];
        if (!u) continue;
        // Statuses 0..6 wear off each tick. For example, d 10 with stat 20 gives r 30 and d 13;
        // ability 207 at level 1 then adds 250 percent, for 45. A value driven below zero is
        // cleared whole, while an exact zero keeps its second field.
        for (int l = 0; l <= 6; l++) {
            if (u->status[l].value < 1) continue;
            int64_t d = ApplyStatCurve(GetEffectiveStat(s, 7, 0, 1));
            const int32_t r = int32_t(u->stats[19 + l] * 3 / 2);
            d += d * r / 100;
            const int lv = GetAbilityLevel(s, 207);
            if (lv >= 1) d += (lv * 150 + 100) * d / 100;
            const int64_t left = u->status[l].value - d;
            if (left < 0) {
                u->status[l] = {0, 0};
            } else {
                u->status[l].value = int32_t(left);
            }
        }
    }
    // tickCount counts only ticks in which time passed.
    AdvanceGauges();
    tickCount += 1;
}
