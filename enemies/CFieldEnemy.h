// Base of the field enemies, the ordinary opponents of the labyrinth. A class is its stat rows
// by tier, its traits and its script; building the unit from them is done here once, the same
// way for every class, so the classes differ only in their numbers and their ChooseAction.
#pragma once
#include <cstddef>
#include <cstdint>

#include "party/CUnit.h"

class CBattleManager;

// How a row claims tiers. The rows of a class are tried in order and the first whose test holds
// is taken, so the first row (kTierUpTo) also serves tier 0 and the negative tiers.
enum TierTest {
    kTierUpTo,  // tier <= row tier
    kTierOnly,  // tier == row tier
    kTierFrom,  // tier >= row tier
};

// Stats of one tier: level, HP, the seven battle stats and the rewards.
struct FieldEnemyRow {
    TierTest test;
    int32_t tier;
    int32_t level;
    int64_t hp;
    int64_t attack;
    int64_t defence;
    int64_t magic;
    int64_t mind;
    int64_t agility;
    int64_t evasion;
    int64_t accuracy;
    int32_t exp;
    int32_t money;
};

struct FieldEnemyDrop {
    int32_t itemId;  // 0 ends the list
    int32_t chance;  // out of 10000
};

constexpr int kAilmentCount = 7;
constexpr int kDebuffCount = 7;

// What an enemy is at every tier.
struct FieldEnemyTraits {
    const char* picturePrefix = nullptr;  // folder and area prefix: "img1/Enemy/01_"; none: the class or
                                          // its family loads its picture itself
    int32_t shadowScale;        // percent
    uint32_t races;             // bit k set = race flag k
    int64_t elements[kElementCount];  // fire, cold, wind, nature, magic, spirit, nether, physical, none
    int64_t ailments[kAilmentCount];  // poison, paralysis, heaviness, shock, fear, silence, instant death
    int64_t debuffs[kDebuffCount];    // lowered attack, defence, magic, mind, agility, accuracy, evasion
    FieldEnemyDrop drops[kDropSlots] = {};  // in slot order
};

template <class... Index>
constexpr uint32_t RaceBits(Index... index)
{
    return (0u | ... | (1u << index));
}

// Whether a row of that test and tier claims the tier.
bool TierClaims(TierTest test, int32_t rowTier, int tier);

// The row a tier takes, nullptr when no row claims it.
const FieldEnemyRow* PickFieldEnemyRow(const FieldEnemyRow* rows, int rowCount, int tier);

// Display name of an enemy (placeholder text, Shift-JIS); "" for an unknown number.
const char* EnemyName(int number);

// The name part of an enemy's picture file: its display name, unless the enemy has a picture
// name of its own.
const char* EnemyPictureName(int number);

// The picture file: prefix + picture name + ".png". False when it does not fit the buffer.
bool FieldEnemyPicturePath(const FieldEnemyTraits& traits, int number, char* out, size_t size);

class CFieldEnemy : public CUnit {
protected:
    template <int N>
    CFieldEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const FieldEnemyRow (&rows)[N],
                const FieldEnemyTraits& traits, bool withDrops = true)
        : CFieldEnemy(owner, battleSlot, tier, number, rows, N, traits, withDrops)
    {
    }
    CFieldEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const FieldEnemyRow* rows,
                int rowCount, const FieldEnemyTraits& traits, bool withDrops);

    // Script steps. Word 99 of the scratch counts this unit's turns, 1 on its first.
    static constexpr int kTurnWord = 99;
    int AdvanceTurn();
    // The one draw of a turn, 0..99, made even when the script ends up not using it.
    int DrawChance();
    void UseOnPick(int skillId, int mode, int level = 1);
    void UseOnSelf(int skillId, int level = 1);
    // A preparing skill used on itself raises word 10 of the scratch, so the next turn brings
    // its follow-up instead of the usual choice; FollowUpIfPrepared uses it, lowers the word and
    // says whether it did.
    static constexpr int kPreparedWord = 10;
    void Prepare(int skillId);
    bool FollowUpIfPrepared(int skillId, int mode);
    // How many of the enemy slots hold a unit, this one included.
    int EnemySlotsHeld() const;
};
