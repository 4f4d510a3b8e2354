// The battle manager: holds and runs every battle. Built once at start-up, emptied by Reset
// between battles.
#pragma once
#include <cstdint>

class CGameSystem;
class CPartyRoster;
class CRosterRecord;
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

    // Actions the aftermath queued as repeats of the one before, kept beside the queue; a
    // repeat does not order a repeat again, so a self-repeating action runs twice, not forever.
    int32_t queueRepeat[kQueueEntries];
    int32_t currentIsRepeat;  // the action now playing was queued as a repeat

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

    // Phase updates, one per frame.
    void UpdateStart();
    void UpdateTick();
    void UpdateCommand();
    void UpdateExecution();
    void UpdateAftermath();
    void UpdateVictory();
    void UpdateDefeat();
    void UpdateEscape();
    void BuildSpellList(int character);

    // Rewards and the after-battle upkeep.
    void PayExperience();
    // The money the battle pays, its bonus included: what PayMoney adds and what the result
    // screen promises the purse will hold.
    int64_t MoneyGain() const;
    void PayMoney();
    void RollDrops(int slot);
    void AddDrop(int item);
    void FinishAfterVictory();
    void FinishAfterEscape();
    static int GetTpCostByHp(int64_t hp, int64_t maxHp);

    // The encounter table of random battles.
    void SetUpRandomEncounter(int floor, int x, int y);
    void AddToEncounterPool(int enemy, int copies, int tier);
    void PlaceEncounterEnemies(int count);

    // Phase drawings, run after the update. The execution drawing also drives the skill's
    // animation and the hit pop-ups, which end the execution phase.
    void DrawStart();
    void DrawTick();
    void DrawCommand();
    void DrawExecution();
    void DrawAftermath();
    void DrawVictory();
    void DrawDefeat();
    int DrawHitPopups(int framesSinceImpactNow);
    // The part of the execution drawing that the phase needs even with nothing drawn:
    // Animate with the scene timer into animateResult, and the pop-ups' state into impactState.
    void AdvanceExecutionAnimation();
    // 1 while the pop-ups run, 2 from frame 60 after the impact on.
    static int HitPopupState(int framesSinceImpactNow);

    // Units and the queue.
    void BuildPartyUnits();
    void SwapSlots(int a, int b);
    void QueueAction(int skillId, int casterSlot, int targetSlot, int level);
    void QueueRepeat(int skillId, int casterSlot, int targetSlot, int level);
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

    // Start of a unit's turn: its timed states age, then its abilities act.
    void BeginTurn(int slot);
    // One turn's fade of a stat change; f counts the abilities that slow the fade of gains.
    static int32_t FadeStatChange(int32_t value, int f);
    // Entries 100..199 of a party unit, rebuilt from the line-up and its condition.
    void RefreshDerivedStates(int slot);

    // Reactions: leaving a row, being hit, being knocked out.
    void OnLeaveFrontRow(int slot);
    void OnLeaveReserve(int slot);
    void QueueCounterAttacks(int slot);
    void ResolveKnockouts();

private:
    const CUnit* FindPartyUnit(int character) const;
    // The battle's own unit of a formation member, never a guest fighting under the same number.
    const CUnit* FindMemberUnit(int character) const;
    // The record that takes the battle points of the unit in a party slot; none for a guest.
    CRosterRecord* MemberRecordInSlot(int slot) const;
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
    void WeakenEnemies(int slot);
    void ParalyseEnemies(int slot);
    int BondSum(int slot, int ability, const int* partners, int count, int form) const;
    void ClearMenu();
    void ServeQueuedAction();
    void HandOutTurn();
    void LetTimePass();
    void ApplyImpactRules();
    void PayGaugeAndMp();
    void RemoveFallenUnits();
    void ApplyAfterActionAbilities();
    void QueueRepeatsAndFollowUps();
    void PlaySystemSound(int which);
    void UpdateCommandTop();
    void UpdateAttackTarget();
    void UpdateSpellList();
    void UpdateSpellTarget();
    void UpdateSwapPick(bool second);
    void UpdateSwapUnderWay();
    void UpdateInformationView();
    void SetMenuState(int state, int timer);
    void LoadImages();
};

// Frees a skill object of any class.
void DeleteSpell(CSpell* skill);
