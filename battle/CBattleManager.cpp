/*
 * Builds, empties and queries the battle state held in CBattleManager. The constructor nulls the
 * pointers that Reset frees, Reset then clears the per-battle state, and LoadImages fetches the
 * screen pictures once. The destructor frees the units and the current skill. The action queue is
 * a fixed array whose free entries carry skill id -1: both queue calls fill the first free entry
 * and differ only in the repeat flag, and removal shifts later entries down. The row and party
 * queries scan slots 0..3 or 0..11 for the highest value or a matching character.
 */
#include "battle/CBattleManager.h"

#include <cstdio>
#include <cstring>

#include "Kit.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"

namespace {

bool IsSlot(int slot)
{
    return slot >= 0 && slot < kBattleSlots;
}

// Formats the index into the pattern and stores each handle in order; for example "Result%02d.png"
// with i = 3 gives Result03.png. Each path must fit in 63 characters.
void LoadNumbered(const char* pattern, int* handles, int count)
{
    char path[64];
    for (int i = 0; i < count; i++) {
        std::snprintf(path, sizeof path, pattern, i);
        handles[i] = LoadGraph(path, 0);
    }
}

}  // namespace

CBattleManager::CBattleManager()
{
    // Reset deletes every unit and the current skill, so these must be null before it runs. The
    // score, retry cursor, impact frames and game-over pictures are set only here, because Reset
    // keeps them.
    system = nullptr;
    roster = nullptr;
    town = nullptr;
    labyrinth = nullptr;
    for (CUnit*& u : units) u = nullptr;
    currentSkill = nullptr;
    endlessScore = 0;
    retryCursor = 0;
    framesSinceImpact = 0;
    for (int32_t& h : gameOverImages) h = 0;
    // Everything else starts as a battle that has just been cleared.
    Reset();
    LoadImages();
}

CBattleManager::~CBattleManager()
{
    // The manager owns every unit and the current skill, so both are freed here.
    for (CUnit*& u : units) {
        DeleteUnit(u);
        u = nullptr;
    }
    DeleteSpell(currentSkill);
    currentSkill = nullptr;
}

void CBattleManager::LoadImages()
{
    LoadNumbered("img1/Battle/BaseCircle%d.png", baseCircleImages, 6);
    baseLineImage = LoadGraph("img1/Battle/BaseLine.png", 0);
    actBarImage = LoadGraph("img1/Battle/ActBar.png", 0);
    hpBarImage = LoadGraph("img1/Battle/HPBar.png", 0);
    levelMarkImage = LoadGraph("img1/Battle/Lv.png", 0);
    partyActBaseImage = LoadGraph("img1/Battle/CharaActBase.png", 0);
    enemyActBaseImage = LoadGraph("img1/Battle/EnemyActBase.png", 0);
    LoadNumbered("img1/Battle/Select%d.png", selectFrameImages, 4);
    // LoadDivGraph cuts one sheet into equal tiles, here five 102x41 command icons in a single
    // row.
    LoadDivGraph("img1/Battle/SelectIcon.png", 5, 5, 1, 102, 41, commandIconImages, 0);
    LoadNumbered("img1/Battle/Result%02d.png", resultImages, 14);
    LoadDivGraph("img1/Battle/ElemIcon.png", 8, 8, 1, 30, 30, elementIconImages, 0);
    LoadDivGraph("img1/Battle/BuffIcon.png", 19, 19, 1, 22, 22, buffIconImages, 0);
    LoadNumbered("img1/Battle/Other%02d.png", otherImages, 3);
    enemyShadowImage = LoadGraph("img1/Battle/EnemyShadow.png", 0);
    buffMessageImage = LoadGraph("img1/Battle/BuffMsg.png", 0);
}

// These are the per-slot results of one action: hit flag, pending HP change, element mark, down
// flag and the 200 landed-status words.
void CBattleManager::ClearSlotScratch(int slot)
{
    hitFlags[slot] = 0;
    pendingHp[slot] = 0;
    elementMarks[slot] = 0;
    downFlags[slot] = 0;
    for (int32_t& l : landedStatus[slot]) l = 0;
}

void CBattleManager::ClearMenu()
{
    menuState = 0;
    menuCursor = 0;
    subCursor = 0;
    targetCursor = 0;
    spellLast = 0;
    for (int i = 0; i < kSpellListEntries; i++) {
        spellIds[i] = 0;
        spellCosts[i] = 0;
    }
}

void CBattleManager::Reset()
{
    // endlessScore, retryCursor and framesSinceImpact survive: the corridor and the retry
    // choice read them after the battle is gone.
    phase = 0;
    battleKind = 0;
    escapeLock = 0;
    // Skill id -1 marks a free entry, which is what QueueAction and QueueRepeat search for.
    for (ActionQueueEntry& e : queue) e = {-1, -1, -1, -1};
    for (int32_t& r : queueRepeat) r = 0;
    currentIsRepeat = 0;
    for (int s = 0; s < kBattleSlots; s++) {
        DeleteUnit(units[s]);
        units[s] = nullptr;
        // Every slot restarts at kGaugeReset, half of kGaugeTurn.
        gauges[s] = kGaugeReset;
        ClearSlotScratch(s);
    }
    actorSlot = 0;
    targetSlot = 0;
    tickCount = 0;
    battleExp = 0;
    battleMoney = 0;
    partyLost = 0;
    for (int32_t& d : drops) d = 0;
    expBonusPercent = 0;
    moneyBonusPercent = 0;
    dropBonusPercent = 0;
    for (EncounterEntry& e : encounterPool) e = {0, 0};
    for (int32_t& f : savedFormation) f = 0;
    for (int32_t& e : savedEnemies) e = 0;
    battleBgm = 0;
    // DeleteSpell frees a skill of any derived class.
    DeleteSpell(currentSkill);
    currentSkill = nullptr;
    ClearMenu();
    impactState = 0;
    animateResult = 0;
    defeatState = 0;
    victoryState = 0;
}

void DeleteSpell(CSpell* skill)
{
    // Delete on nullptr does nothing, so callers may pass the current skill whether or not one
    // exists.
    delete skill;
}

void CBattleManager::SwapSlots(int a, int b)
{
    // Out-of-range slots, or two empty slots, leave everything unchanged.
    if (!IsSlot(a) || !IsSlot(b)) return;
    if (!units[a] && !units[b]) return;
    CUnit* u = units[a];
    units[a] = units[b];
    units[b] = u;
    // The gauge moves with its unit, so a swap keeps each unit's turn progress.
    int32_t g = gauges[a];
    gauges[a] = gauges[b];
    gauges[b] = g;
}

void CBattleManager::QueueAction(int skillId, int casterSlot, int targetSlot_, int level)
{
    // Takes the first free entry; when all 100 entries are taken, the call does nothing.
    for (int i = 0; i < kQueueEntries; i++) {
        if (queue[i].skillId == -1) {
            queue[i] = {skillId, casterSlot, targetSlot_, level};
            // The flag is cleared because the entry may last have held a repeat.
            queueRepeat[i] = 0;
            return;
        }
    }
}

void CBattleManager::QueueRepeat(int skillId, int casterSlot, int targetSlot_, int level)
{
    for (int i = 0; i < kQueueEntries; i++) {
        if (queue[i].skillId == -1) {
            queue[i] = {skillId, casterSlot, targetSlot_, level};
            queueRepeat[i] = 1;
            return;
        }
    }
}

void CBattleManager::RemoveQueuedAction(int i)
{
    if (i < 0 || i >= kQueueEntries) return;
    // Shifts every later entry down one place, keeping their order and repeat flags, then frees
    // the last entry. For example, removing entry 0 from [A, B, free] gives [B, free, free].
    for (int k = i; k < kQueueEntries - 1; k++) {
        queue[k] = queue[k + 1];
        queueRepeat[k] = queueRepeat[k + 1];
    }
    queue[kQueueEntries - 1] = {-1, -1, -1, -1};
    queueRepeat[kQueueEntries - 1] = 0;
}

CUnit* CBattleManager::GetUnit(int slot) const
{
    return IsSlot(slot) ? units[slot] : nullptr;
}

int CBattleManager::GetCharacterId(int slot) const
{
    CUnit* u = GetUnit(slot);
    // An empty or out-of-range slot gives 0.
    return u ? u->unitId : 0;
}

int CBattleManager::GetFrontRowAbilityLevel(int ability) const
{
    // Gives the highest level among slots 0..3, or 0 when no one there has the ability.
    int best = 0;
    for (int s = 0; s < kFrontSlots; s++) {
        int lv = GetAbilityLevel(s, ability);
        if (lv > best) best = lv;
    }
    return best;
}

int CBattleManager::GetPartyAbilityLevel(int ability) const
{
    int best = 0;
    for (int s = 0; s < kPartySlots; s++) {
        int lv = GetAbilityLevel(s, ability);
        if (lv > best) best = lv;
    }
    return best;
}

int CBattleManager::IsInFrontRow(int character) const
{
    for (int s = 0; s < kFrontSlots; s++) {
        if (GetCharacterId(s) == character) return 1;
    }
    return 0;
}

int CBattleManager::IsInParty(int character) const
{
    for (int s = 0; s < kPartySlots; s++) {
        if (GetCharacterId(s) == character) return 1;
    }
    return 0;
}

int CBattleManager::GetFrontRowStatusMax(int entry) const
{
    int best = 0;
    // An entry outside the status table gives 0. Because best starts at 0, negative values never
    // win.
    if (entry < 0 || entry >= kStatusEntries) return 0;
    for (int s = 0; s < kFrontSlots; s++) {
        if (units[s] && units[s]->status[entry].value > best) best = units[s]->status[entry].value;
    }
    return best;
}

int CBattleManager::GetPartyStatusMax(int entry) const
{
    int best = 0;
    if (entry < 0 || entry >= kStatusEntries) return 0;
    for (int s = 0; s < kPartySlots; s++) {
        if (units[s] && units[s]->status[entry].value > best) best = units[s]->status[entry].value;
    }
    return best;
}
