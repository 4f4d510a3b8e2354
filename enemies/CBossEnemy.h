// Base of the bosses, and of every later enemy written as a class of its own (shadow forms,
// corridor enemies): the field-enemy frame with the boss flag up, plus the steps their longer
// scripts are told in. A class is its stat rows by tier, its traits and its ChooseAction.
#pragma once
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
};
