// The command menu of a front-row member's turn: attack, spell, swap, concentrate, escape and
// the information view. Every command only queues an action (or swaps two slots) and returns
// to the tick, which serves the queue.
#include <initializer_list>

#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "battle/UnitRules.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"

namespace {

// The order of these values matches the cases of PlaySystemSound, and any value past kCancel plays
// the error sound there.
enum SystemSound { kSelect, kDecide, kCancel, kError };

// Reads a cursor map and returns 0 for an index outside 0..4, so a cursor that is off the map
// lands on entry 0. For example, Wrap5(kIndexRight, 2) gives 0 and Wrap5(kIndexRight, 7) also
// gives 0.
int Wrap5(const int (&map)[5], int index)
{
    return index >= 0 && index < 5 ? map[index] : 0;
}

// Enemy slot maps of the target cursor, indexed by slot - 12.
constexpr int kEnemyUpDown[5] = {15, 16, 16, 12, 13};
// The entries are whole slot numbers, not offsets, so the result goes straight into targetCursor.
// For example, targetCursor 12 gives e = 0, and moving right gives slot 13.
constexpr int kEnemyRight[5] = {13, 14, 12, 16, 15};
constexpr int kEnemyLeft[5] = {14, 12, 13, 16, 15};
// The same maps by enemy index, for the attack target.
constexpr int kIndexUpDown[5] = {3, 4, 4, 0, 1};
// Indices 0, 1 and 2 cycle 0→1→2→0 to the right, while 3 and 4 swap with each other.
constexpr int kIndexRight[5] = {1, 2, 0, 4, 3};
constexpr int kIndexLeft[5] = {2, 0, 1, 4, 3};

}  // namespace

// Turns a SystemSound into one of the sound handles held by system.
void CBattleManager::PlaySystemSound(int which)
{
    switch (which) {
    case kSelect: system->PlaySe(system->seSelect); break;
    case kDecide: system->PlaySe(system->seDecide); break;
    case kCancel: system->PlaySe(system->seCancel); break;
    default: system->PlaySe(system->seError); break;
    }
}

// Sets the state and also restarts the shared sceneTimer. The drawing reads that timer as its
// animation step and UpdateSwapUnderWay reads it as a clock, so starting at 10 or 20 skips that
// much of an opening animation.
void CBattleManager::SetMenuState(int state, int timer)
{
    menuState = state;
    system->sceneTimer = timer;
}

// Dispatches one tick of the menu by menuState. States 21 to 23 share the target handler, 30 and
// 31 share the pick handler through a flag, and an unknown state does nothing.
void CBattleManager::UpdateCommand()
{
    switch (menuState) {
    case 0: UpdateCommandTop(); break;
    case 10: UpdateAttackTarget(); break;
    case 20: UpdateSpellList(); break;
    case 21:
    case 22:
    case 23: UpdateSpellTarget(); break;
    case 30: UpdateSwapPick(false); break;
    case 31: UpdateSwapPick(true); break;
    case 32: UpdateSwapUnderWay(); break;
    case 100: UpdateInformationView(); break;
    default: break;
    }
}

// Every command that ends the turn leaves the menu closed for the next one.
#define END_TURN()                \
    do {                          \
        phase = 1;                \
        menuState = 0;            \
        menuCursor = 0;           \
        subCursor = 0;            \
        targetCursor = 0;         \
        system->sceneTimer = 0;   \
    } while (0)

// Handles at most one input per tick, checked in this order. The five commands 0..4 wrap at both
// ends, and confirming either changes state or queues the turn's action.
void CBattleManager::UpdateCommandTop()
{
    CUnit* actor = GetUnit(actorSlot);
    if (system->IsInputPressed(1)) {
        // Moves up with wrap-around, so cursor 0 goes to 4.
        menuCursor = menuCursor <= 0 ? 4 : menuCursor - 1;
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(2)) {
        menuCursor = menuCursor >= 4 ? 0 : menuCursor + 1;
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(6)) {
        // The information view opens with its cursor on front slot 0.
        SetMenuState(100, 0);
        subCursor = 0;
        PlaySystemSound(kCancel);
    } else if (system->IsInputPressed(5)) {
        switch (menuCursor) {
        case 0:
            SetMenuState(10, 0);
            // Starts the attack cursor on the first occupied enemy slot. If no enemy slot is
            // occupied, subCursor keeps its old value.
            for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
                if (units[s]) {
                    subCursor = s - kFirstEnemySlot;
                    break;
                }
            }
            PlaySystemSound(kDecide);
            break;
        case 1:
            // The spell list is refused when there is no actor or when the actor's status entry 5
            // is at least 1.
            if (!actor || actor->status[5].value >= 1) {
                PlaySystemSound(kError);
                break;
            }
            BuildSpellList(actor->unitId);
            // A member without spells has no list to open.
            if (spellLast < 0) {
                PlaySystemSound(kError);
                break;
            }
            SetMenuState(20, 0);
            subCursor = 0;
            // Works out each listed spell's cost by building it, because CreateSkill leaves its
            // result in currentSkill. Entries with id 0 are skipped and keep whatever cost they
            // held before.
            for (int i = 0; i < kSpellListEntries; i++) {
                if (spellIds[i] == 0) continue;
                CreateSkill(spellIds[i], GetAbilityLevel(actorSlot, spellIds[i]), this);
                spellCosts[i] = currentSkill ? currentSkill->cost : 0;
            }
            // The cost loop left currentSkill on the last spell, so entry 0 is built again to
            // match the cursor at row 0.
            CreateSkill(spellIds[0], GetAbilityLevel(actorSlot, spellIds[0]), this);
            PlaySystemSound(kDecide);
            break;
        case 2:
            SetMenuState(30, 0);
            subCursor = 0;
            PlaySystemSound(kDecide);
            break;
        case 3:
            // Queues action 10060 at level 1, with the actor as both user and target.
            QueueAction(10060, actorSlot, actorSlot, 1);
            END_TURN();
            PlaySystemSound(kDecide);
            break;
        // Handles cursor 4. A nonzero battleKind refuses with the error sound, while a nonzero
        // escapeLock ignores the press with no sound at all.
        default:
            if (battleKind != 0) {
                PlaySystemSound(kError);
            } else if (escapeLock == 0) {
                QueueAction(10070, actorSlot, actorSlot, 1);
                END_TURN();
                PlaySystemSound(kDecide);
            }
            break;
        }
    }
}

// Here subCursor is an enemy index from 0 to 4, and the target slot is kFirstEnemySlot plus that
// index. The up and down inputs share one map.
void CBattleManager::UpdateAttackTarget()
{
    if (system->IsInputPressed(1) || system->IsInputPressed(2)) {
        subCursor = Wrap5(kIndexUpDown, subCursor);
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(4)) {
        subCursor = Wrap5(kIndexRight, subCursor);
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(3)) {
        subCursor = Wrap5(kIndexLeft, subCursor);
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(5)) {
        const int target = kFirstEnemySlot + subCursor;
        if (!GetUnit(target)) {
            PlaySystemSound(kError);
            return;
        }
        // The stronger of the two offences decides; attack wins ties.
        const int64_t attack = GetEffectiveStat(actorSlot, 3, 0, 0);
        const int64_t magic = GetEffectiveStat(actorSlot, 5, 0, 0);
        QueueAction(attack < magic ? 10001 : 10000, actorSlot, target, 1);
        END_TURN();
        PlaySystemSound(kDecide);
    } else if (system->IsInputPressed(6)) {
        // Returns to the top menu. menuCursor is left alone, so the attack row stays selected.
        SetMenuState(0, 0);
        subCursor = 0;
        PlaySystemSound(kCancel);
    }
}

// The cursor wraps over rows 0..spellLast. Each move builds the skill again, so currentSkill
// always describes the row under the cursor, and confirming checks the actor's MP against its
// cost.
void CBattleManager::UpdateSpellList()
{
    const bool up = system->IsInputPressed(1);
    if (up || system->IsInputPressed(2)) {
        if (up) {
            subCursor = subCursor <= 0 ? spellLast : subCursor - 1;
        } else {
            subCursor = subCursor >= spellLast ? 0 : subCursor + 1;
        }
        // Keeps the index inside spellIds. For example, with spellLast at -1, moving up would give
        // -1, which is reset to 0.
        if (subCursor < 0 || subCursor >= kSpellListEntries) subCursor = 0;
        CreateSkill(spellIds[subCursor], GetAbilityLevel(actorSlot, spellIds[subCursor]), this);
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(5)) {
        CUnit* actor = GetUnit(actorSlot);
        if (!actor || !currentSkill || actor->mp < currentSkill->cost) {
            PlaySystemSound(kError);
            return;
        }
        // The target kind picks the screen and the starting cursor. Kinds 20 and 30 start on the
        // actor in state 21. Kinds 0 to 3 start on the first occupied enemy in state 22. Kind 10
        // starts at slot 0, and kinds 11 to 13 start on the first occupied front slot, both in
        // state 23.
        const int kind = currentSkill->targetKind;
        if (kind == 20 || kind == 30) {
            SetMenuState(21, 0);
            targetCursor = actorSlot;
        } else if (kind >= 0 && kind <= 3) {
            SetMenuState(22, 0);
            targetCursor = kFirstEnemySlot;
            for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
                if (units[s]) {
                    targetCursor = s;
                    break;
                }
            }
        } else if (kind == 10) {
            SetMenuState(23, 0);
            targetCursor = 0;
        } else if (kind >= 11 && kind <= 13) {
            SetMenuState(23, 0);
            targetCursor = 0;
            for (int s = 0; s < kFrontSlots; s++) {
                if (units[s]) {
                    targetCursor = s;
                    break;
                }
            }
        }
        // Marks the targets for the chosen kind and cursor, which the target screen then
        // highlights.
        MarkTargets(kind, targetCursor, actorSlot);
        PlaySystemSound(kDecide);
    } else if (system->IsInputPressed(6)) {
        // Returns to the top menu with the timer already at 10.
        SetMenuState(0, 10);
        subCursor = 0;
        PlaySystemSound(kCancel);
    }
}

// In state 22, e is the cursor's offset from the first enemy slot and moves through the slot maps.
// State 23 cycles through slots 0 to 3. State 21 has no movement, only confirm and cancel. Every
// move marks the targets again.
void CBattleManager::UpdateSpellTarget()
{
    const int kind = currentSkill ? currentSkill->targetKind : -1;
    auto moved = [&](int slot) {
        targetCursor = slot;
        MarkTargets(kind, targetCursor, actorSlot);
        PlaySystemSound(kSelect);
    };
    const int e = targetCursor - kFirstEnemySlot;
    if (menuState == 22 && (system->IsInputPressed(1) || system->IsInputPressed(2))) {
        moved(Wrap5(kEnemyUpDown, e));
    } else if (menuState == 22 && system->IsInputPressed(4)) {
        moved(Wrap5(kEnemyRight, e));
    } else if (menuState == 22 && system->IsInputPressed(3)) {
        moved(Wrap5(kEnemyLeft, e));
    } else if (menuState == 23 && system->IsInputPressed(4)) {
        // Moves right with wrap-around, so slot 3 goes to 0.
        moved(targetCursor >= 3 ? 0 : targetCursor + 1);
    } else if (menuState == 23 && system->IsInputPressed(3)) {
        moved(targetCursor <= 0 ? 3 : targetCursor - 1);
    } else if (system->IsInputPressed(5)) {
        // Confirming on an empty slot is ignored without any sound.
        if (!GetUnit(targetCursor)) return;
        // subCursor still holds the row from the spell list, so it picks the spell to queue.
        const int id = spellIds[subCursor];
        QueueAction(id, actorSlot, targetCursor, GetAbilityLevel(actorSlot, id));
        END_TURN();
        PlaySystemSound(kDecide);
    } else if (system->IsInputPressed(6)) {
        // Returns to the spell list with the spell row still selected.
        SetMenuState(20, 0);
        targetCursor = 0;
        PlaySystemSound(kCancel);
    }
}

// The cursor moves over a grid of 12 slots, with row slot / 4 and column slot % 4. The first pick
// uses subCursor and the second uses targetCursor. For example, moving up from 9 gives 1, and
// moving down from 2 gives 10.
void CBattleManager::UpdateSwapPick(bool second)
{
    int& cursor = second ? targetCursor : subCursor;
    // An occupied slot whose status entry 2 is at least 1 cannot be picked.
    auto heavy = [&](int slot) { return GetUnit(slot) && units[slot]->status[2].value >= 1; };
    if (system->IsInputPressed(1)) {
        cursor = cursor < 8 ? cursor + 4 : cursor - 8;
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(2)) {
        cursor = cursor < 4 ? cursor + 8 : cursor - 4;
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(4)) {
        cursor = cursor % 4 == 3 ? cursor - 3 : cursor + 1;
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(3)) {
        cursor = cursor % 4 == 0 ? cursor + 3 : cursor - 1;
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(5)) {
        if (heavy(cursor)) {
            PlaySystemSound(kError);
            return;
        }
        // After the first pick, the second cursor starts on the same slot.
        if (!second) {
            SetMenuState(31, 0);
            targetCursor = subCursor;
            PlaySystemSound(kDecide);
            return;
        }
        const int first = subCursor;
        const int other = targetCursor;
        int frontCount = 0;
        for (int s = 0; s < kFrontSlots; s++) frontCount += units[s] ? 1 : 0;
        const int low = first < other ? first : other;
        const int high = first < other ? other : first;
        // The swap is refused when both picks are the same slot, when both are reserve slots, or
        // when both are empty. It is also refused when it would move the only front member into an
        // empty reserve slot and leave the front row empty.
        const bool refused = first == other || (first >= kFrontSlots && other >= kFrontSlots) ||
                             (!units[first] && !units[other]) ||
                             (frontCount == 1 && low < kFrontSlots && units[low] && high >= kFrontSlots && !units[high]);
        if (refused) {
            PlaySystemSound(kError);
            return;
        }
        // The swap itself waits for UpdateSwapUnderWay, which performs it when the timer reaches
        // 10.
        SetMenuState(32, 0);
        PlaySystemSound(kDecide);
        CUnit* actor = GetUnit(actorSlot);
        if (!actor) return;
        // When ability 307 is on the front row, the actor and each other occupied pick gain 1 MP.
        // A pick that is the actor is skipped, so the actor gains only 1 MP.
        if (GetFrontRowAbilityLevel(307) > 0) {
            UnitRules::GainMp(*actor, 1);
            for (int s : {first, other}) {
                if (units[s] && units[s] != actor) UnitRules::GainMp(*units[s], 1);
            }
        }
        // For example, the actor's ability 279 at level 2 gives 7500 + 1600 = 9100.
        gauges[actorSlot] = 7500 + 800 * GetAbilityLevel(actorSlot, 279);
        // Only picks at or past kFrontSlots get a new gauge, using the actor's level of ability
        // 210. Ability 217 on that slot overrides it with kGaugeTurn. Otherwise, the actor's
        // ability 384 spends one TP to set 9999.
        for (int s : {first, other}) {
            if (s < kFrontSlots) continue;
            gauges[s] = 7500 + 800 * GetAbilityLevel(actorSlot, 210);
            if (GetAbilityLevel(s, 217) != 0) {
                gauges[s] = kGaugeTurn;
            } else if (GetAbilityLevel(actorSlot, 384) >= 1 && actor->tp > 0) {
                gauges[s] = 9999;
                actor->tp -= 1;
            }
        }
        // Applies only when the actor is in slot 0.
        if (GetAbilityLevel(actorSlot, 324) >= 1 && actorSlot == 0) {
            for (int s = 0; s < kFrontSlots; s++) {
                if (!units[s]) continue;
                UnitRules::Raise(*units[s], 11, 10);
                UnitRules::Raise(*units[s], 13, 10);
            }
        }
        // For example, level 2 raises both entries by 6.
        if (const int lv = GetAbilityLevel(actorSlot, 385); lv >= 1) {
            UnitRules::Raise(*actor, 11, 3 * lv);
            UnitRules::Raise(*actor, 13, 3 * lv);
        }
    } else if (system->IsInputPressed(6)) {
        // Cancelling the second pick returns to the first pick at timer 20. Cancelling the first
        // pick returns to the top menu at timer 10.
        if (second) {
            SetMenuState(30, 20);
        } else {
            SetMenuState(0, 10);
            subCursor = 0;
        }
        PlaySystemSound(kCancel);
    }
}

// Acts once, on the tick when the timer is exactly 10. The leave hooks run on the old slots before
// the units move. The roster's formation words are swapped to match, and actorSlot follows the
// actor, so later code still finds it. The turn ends once the timer reaches 30.
void CBattleManager::UpdateSwapUnderWay()
{
    if (system->sceneTimer == 10) {
        const int first = subCursor;
        const int second = targetCursor;
        for (int s : {first, second}) {
            if (s < kFrontSlots) {
                OnLeaveFrontRow(s);
            } else {
                OnLeaveReserve(s);
            }
        }
        SwapSlots(first, second);
        int32_t& a = roster->words[Word::PartyFormation + first];
        int32_t& b = roster->words[Word::PartyFormation + second];
        const int32_t keep = a;
        a = b;
        b = keep;
        if (actorSlot == first) {
            actorSlot = second;
        } else if (actorSlot == second) {
            actorSlot = first;
        }
    }
    if (system->sceneTimer >= 30) END_TURN();
}

// The cursor moves over front slots 0 to 3 and enemy slots 12 to 16. The up and down inputs jump
// between these groups, and any other value resets to 0. For example, up goes 0 → 12 → 15 → 0.
void CBattleManager::UpdateInformationView()
{
    int& c = subCursor;
    if (system->IsInputPressed(1)) {
        switch (c) {
        case 0: c = 12; break;
        case 1:
        case 2: c = 13; break;
        case 3: c = 14; break;
        case 12: c = 15; break;
        case 13:
        case 14: c = 16; break;
        case 15: c = 0; break;
        case 16: c = 2; break;
        default: c = 0; break;
        }
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(2)) {
        switch (c) {
        case 0:
        case 1: c = 15; break;
        case 2:
        case 3: c = 16; break;
        case 12: c = 0; break;
        case 13: c = 1; break;
        case 14: c = 3; break;
        case 15: c = 12; break;
        case 16: c = 13; break;
        default: c = 0; break;
        }
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(4)) {
        // Moves right, wrapping within each group: 3 → 0, 14 → 12 and 16 → 15.
        c = c == 3 ? 0 : c == 14 ? 12 : c == 16 ? 15 : c + 1;
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(3)) {
        c = c == 0 ? 3 : c == 12 ? 14 : c == 15 ? 16 : c - 1;
        PlaySystemSound(kSelect);
    } else if (system->IsInputPressed(6)) {
        SetMenuState(0, 0);
        PlaySystemSound(kCancel);
    }
}

#undef END_TURN

// Clears the list and then fills it from the character's record with ids 500 to 999 and ids from
// 1300 up, each with a level above 0. When the actor has ability 278, it also adds ids 500 to 999
// from skill slots 30 onward of every other occupied front member.
void CBattleManager::BuildSpellList(int character)
{
    // A spellLast of -1 marks an empty list, which UpdateCommandTop refuses to open.
    spellLast = -1;
    for (int32_t& id : spellIds) id = 0;
    const CRosterRecord* record = roster ? roster->GetRecord(character) : nullptr;
    if (!record) return;
    // The list holds 30 spells; any beyond are not offered.
    auto append = [&](int id) {
        // Once 30 entries are filled, further ids are dropped.
        if (spellLast + 1 >= kSpellListEntries) return;
        spellLast += 1;
        spellIds[spellLast] = id;
    };
    for (const SkillSlot& s : record->skills) {
        if (s.level > 0 && ((s.id >= 500 && s.id <= 999) || s.id >= 1300)) append(s.id);
    }
    if (GetAbilityLevel(actorSlot, 278) > 0) {
        for (int f = 0; f < kFrontSlots; f++) {
            if (f == actorSlot || !units[f]) continue;
            const CRosterRecord* lender = roster->GetRecord(units[f]->unitId);
            if (!lender) continue;
            for (int k = 30; k < kSkillSlots; k++) {
                const SkillSlot& s = lender->skills[k];
                if (s.level > 0 && s.id >= 500 && s.id <= 999) append(s.id);
            }
        }
    }
}
