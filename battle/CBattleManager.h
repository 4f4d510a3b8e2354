// The battle manager: holds and runs every battle. Built once at start-up, emptied by Reset
// between battles.
#pragma once
#include <cstdint>

class CGameSystem;
class CPartyRoster;
class CTown;
class CLabyrinth;
class CUnit;
class CSpell;

constexpr int kBattleSlots = 17;
constexpr int kFrontSlots = 4;     // slots 0..3
constexpr int kPartySlots = 12;    // slots 0..11
constexpr int kFirstEnemySlot = 12;
constexpr int kQueueEntries = 100;
constexpr int kEncounterPoolEntries = 10000;
constexpr int kBattleDrops = 12;
constexpr int kSpellListEntries = 30;
constexpr int kGaugeReset = 5000;
constexpr int kGaugeTurn = 10000;

struct ActionQueueEntry {
    int32_t skillId;  // -1 = free entry
    int32_t casterSlot;
    int32_t targetSlot;
    int32_t level;
};

struct EncounterEntry {
    int32_t enemyNumber;  // 0 = free entry
    int32_t tier;
};

class CBattleManager {
public:
    CGameSystem* system;
    CPartyRoster* roster;
    CTown* town;
    CLabyrinth* labyrinth;
    int32_t phase;  // BattlePhase: 0 start, 1 tick, 2 command, 3 execution, 4 aftermath, 10 victory, 20 defeat, 30 escape
    int32_t battleKind;
    int32_t escapeLock;
    int32_t battleBgm;
    CUnit* units[kBattleSlots];
    int32_t gauges[kBattleSlots];
    ActionQueueEntry queue[kQueueEntries];
    int32_t actorSlot;
    int32_t targetSlot;
    CSpell* currentSkill;
    int32_t hitFlags[kBattleSlots];
    int32_t landedStatus[kBattleSlots][200];
    int32_t downFlags[kBattleSlots];
    int32_t partyLost;
    int64_t pendingHp[kBattleSlots];
    int32_t elementMarks[kBattleSlots];
    int32_t tickCount;
    int32_t battleExp;
    int32_t battleMoney;
    int32_t drops[kBattleDrops];
    int32_t expBonusPercent;
    int32_t moneyBonusPercent;
    int32_t dropBonusPercent;
    EncounterEntry encounterPool[kEncounterPoolEntries];
    int32_t endlessScore;
    int32_t menuState;  // CommandMenuState
    int32_t menuCursor;
    int32_t subCursor;
    int32_t targetCursor;
    int32_t spellIds[kSpellListEntries];
    int32_t spellCosts[kSpellListEntries];
    int32_t spellLast;
    int32_t animateResult;
    int32_t impactState;
    int32_t framesSinceImpact;
    int32_t defeatState;  // DefeatState
    int32_t retryCursor;
    int32_t gameOverImages[5];
    int32_t savedFormation[kPartySlots];
    int32_t savedEnemies[5];
    int32_t victoryState;

    // Battle-screen pictures, loaded once and kept for the whole run.
    int32_t baseCircleImages[6];
    int32_t baseLineImage;
    int32_t actBarImage;
    int32_t hpBarImage;
    int32_t levelMarkImage;
    int32_t partyActBaseImage;
    int32_t enemyActBaseImage;
    int32_t selectFrameImages[4];
    int32_t commandIconImages[5];
    int32_t resultImages[14];
    int32_t elementIconImages[8];
    int32_t buffIconImages[19];
    int32_t otherImages[3];
    int32_t enemyShadowImage;
    int32_t buffMessageImage;

    CBattleManager();
    ~CBattleManager();
    CBattleManager(const CBattleManager&) = delete;
    CBattleManager& operator=(const CBattleManager&) = delete;

    void RunFrame();
    void Reset();

    // Units and the queue.
    void BuildPartyUnits();
    void SwapSlots(int a, int b);
    void QueueAction(int skillId, int casterSlot, int targetSlot, int level);
    void RemoveQueuedAction(int i);

    // Factories: an unknown number leaves the slot empty / no current skill.
    void CreateEnemy(int slot, int enemyNumber, int tier);
    void CreateSkill(int id, int level, CBattleManager* battle);

    // Slot and ability queries.
    CUnit* GetUnit(int slot) const;  // nullptr for an empty slot or one outside 0..16
    int GetAbilityLevel(int slot, int ability) const;
    int GetFrontRowAbilityLevel(int ability) const;
    int GetPartyAbilityLevel(int ability) const;
    int GetCharacterId(int slot) const;
    int IsInFrontRow(int character) const;
    int IsInParty(int character) const;
    int GetFrontRowStatusMax(int entry) const;
    int GetPartyStatusMax(int entry) const;
    int HasEquipped(int slot, int item) const;

    // Effective stats and the action gauges.
    int64_t GetEffectiveStat(int slot, int stat, int withChanges, int withStates) const;
    static int64_t ApplyStatCurve(int64_t value);
    void AdvanceGauges();

    // Target marking, hit roll and status effects of the current action.
    void MarkTargets(int kind, int chosenSlot, int casterSlot);
    void RollHits();
    void ApplyStatusEffects();

    // Damage of the current action and its application at the impact.
    void ComputeDamage();
    void ApplyPendingHp();
    void MarkFallenUnits();

private:
    const CUnit* FindPartyUnit(int character) const;
    int FloorBuffPercent(int group) const;
    int64_t ApplyStatChangeFactor(int64_t value, int slot, int entry, int cutAbility, int withStates) const;
    int64_t ApplyFieldStates(int64_t value, int slot, const int (&signs)[4]) const;
    void RollHitOn(int slot);
    void ApplyResistedEffect(int slot, int entry);
    void ApplyDirectEffect(int slot, int entry);
    void RaiseEffectAmountsForActor();
    void ApplyShockBonus(int slot);
    int64_t ComputeDamageOn(int slot);
    void ApplyDamageAftereffects();
    void ClearSlotScratch(int slot);
    void ClearMenu();
    void LoadImages();
};

// Frees a skill object of any class.
void DeleteSpell(CSpell* skill);
