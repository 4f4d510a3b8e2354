// Base of the bosses, and of every later enemy written as a class of its own (shadow forms,
// corridor enemies): the field-enemy frame with the boss flag up, plus the steps their longer
// scripts are told in. A class is its stat rows by tier, its traits and its ChooseAction.
#pragma once
#include <initializer_list>

#include "enemies/CFieldEnemy.h"

// Target of a scripted action that the unit aims at itself rather than at a picked slot.
constexpr int kOnSelf = -1;

// One line of a weighted table: taken when the turn's draw is below `below`; the first line
// that takes it wins, so the thresholds rise line by line.
struct ChanceAction {
    int below;
    int skillId;
    int mode;  // PickTarget mode, or kOnSelf
    int level = 1;
};

// A value a script writes into one of its own stats, for the rest of the battle.
struct StatWrite {
    int stat;
    int64_t value;
};

// Ailment resistances of a class whose resistances change with its tier; the rows are tried in
// order like the stat rows.
struct TierAilments {
    TierTest test;
    int32_t tier;
    int64_t ailments[kAilmentCount];
};

class CBossEnemy : public CFieldEnemy {
protected:
    template <int N>
    CBossEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const FieldEnemyRow (&rows)[N],
               const FieldEnemyTraits& traits)
        : CBossEnemy(owner, battleSlot, tier, number, rows, N, traits)
    {
    }
    CBossEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const FieldEnemyRow* rows, int rowCount,
               const FieldEnemyTraits& traits);

    // Replaces the traits' ailment resistances by the row of this tier; a tier no row claims
    // keeps none, like a tier without a stat row keeps no stats.
    template <int N>
    void SetAilmentsByTier(int tier, const TierAilments (&rows)[N])
    {
        SetAilmentsByTier(tier, rows, N);
    }
    void SetAilmentsByTier(int tier, const TierAilments* rows, int rowCount);

    // Script steps. A boss draws its chance first and counts its turn after:
    //   const int r = DrawChance();
    //   const int t = AdvanceTurn();
    // The skill on a picked target (mode) or on itself (kOnSelf).
    void Use(int skillId, int mode, int level = 1);
    // The first line of the table that r is below; false when r reaches past the last line.
    template <int N>
    bool UseByChance(int r, const ChanceAction (&table)[N])
    {
        return UseByChance(r, table, N);
    }
    bool UseByChance(int r, const ChanceAction* table, int count);
    // When word w holds `from` it becomes `to` and the step applies: the follow-up of a charge
    // (1 -> 2 so the pair runs once, or 1 -> 0 so it can come again).
    bool SwitchWord(int word, int from, int to);
    // An HP phase that fires once: below N % of max HP while word w is still 0 (it becomes 1).
    bool OnceBelow(int word, int percent);
    // HP strictly above max HP x N / 100 (64-bit product, truncated).
    bool IsHpAbovePercent(int percent) const;
    // Standing enemies are counted with EnemySlotsHeld; a partner's words and resistances are
    // reached through battle->GetUnit(slot).
    bool SlotHeld(int battleSlot) const;
    // The skill aimed at a slot of the script's own choosing (a partner, a summoner).
    void UseOnSlot(int skillId, int target, int level = 1);

    // Scripts that rewrite their own stats: the write counts at once, before the queued action
    // runs, and lasts the battle.
    template <int N>
    void WriteStats(const StatWrite (&writes)[N])
    {
        WriteStats(writes, N);
    }
    void WriteStats(const StatWrite* writes, int count);
    void GrowStat(int stat, int64_t by);
    // Lowers a stat by `by`, never below `floor`.
    void LowerStat(int stat, int64_t by, int64_t floor);

    // Tests of the unit's own status entries (stat changes 10..16, ailments 0..6).
    bool AnyStatusAtLeast(std::initializer_list<int> entries, int value) const;
    bool AnyStatusBelow(int first, int last, int value) const;
    int StatusSum(int first, int last) const;
    static int StatusSumOf(const CUnit* unit, int first, int last);
    // The first occupied front slot whose raised stats (entries 10..14 at 1 or more) add up to
    // `total` or more; -1 when none does.
    int FrontSlotBuffedBy(int total) const;

    // Loads the picture from a prefix of the class's choosing, for classes whose picture
    // follows their tier (their traits name none).
    void LoadPictureFrom(const char* prefix);
    // Shows the picture file of another class (a rematch shows the boss it stands for), except
    // at the compendium's tier 0.
    void LoadPictureOf(int tier, const char* prefix, int number);

    // A run that follows an HP phase, kept in word w: while it holds 1..7 the run's skill (the
    // word grows), at 8 the closing skill (the word goes back to 0). False outside a run.
    bool ContinueRun(int word, int runSkill, int closingSkill, int mode);
    // How many of the given battle slots hold a unit.
    int CountHeld(std::initializer_list<int> slots) const;
    // HP x 100 / max HP, truncated.
    int64_t HpPercent() const;
    // Lowers a stat by `by` and holds it at `ceiling` at most; there is no floor.
    void LowerStatUnder(int stat, int64_t by, int64_t ceiling);
    // Clears the values of its ailments (entries 0..6) and stat changes (10..16).
    void ClearAilmentsAndChanges();
};
