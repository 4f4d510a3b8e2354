/*
 * Builds a field-enemy unit from a class's tier rows and traits, and gives the scripts their basic
 * steps. The constructor fills everything in a fixed order: cleared status, identity and name,
 * race flags, the first row that claims the tier, resistances, drops, then the picture. Derived
 * constructors run after it and may overwrite any of these fields. Scripts keep state only in the
 * unit's scratch words: word 99 counts turns, and word 10 links Prepare on one turn to
 * FollowUpIfPrepared on the next. Every action is queued on the owning battle with this unit's
 * slot as the user.
 */
#include "enemies/CFieldEnemy.h"

#include <cstdio>

#include "Kit.h"
#include "battle/CBattleManager.h"

bool TierClaims(TierTest test, int32_t rowTier, int tier)
{
    // Example: a kTierUpTo row of tier 2 claims tiers 2, 1, 0 and -1, while a kTierFrom row of
    // tier 3 claims tiers 3 and above. A test value outside the three kinds claims nothing.
    return (test == kTierUpTo && tier <= rowTier) || (test == kTierOnly && tier == rowTier) ||
           (test == kTierFrom && tier >= rowTier);
}

const FieldEnemyRow* PickFieldEnemyRow(const FieldEnemyRow* rows, int rowCount, int tier)
{
    for (int i = 0; i < rowCount; i++) {
        // The first match wins. With rows {UpTo 1, Only 2, From 2}, tier 2 takes the Only row and
        // tier 3 takes the From row.
        if (TierClaims(rows[i].test, rows[i].tier, tier)) return &rows[i];
    }
    return nullptr;
}

bool FieldEnemyPicturePath(const FieldEnemyTraits& traits, int number, char* out, size_t size)
{
    const int n = std::snprintf(out, size, "%s%s.png", traits.picturePrefix, EnemyPictureName(number));
    // snprintf returns the length it wanted to write. A result of `size` or more means the path
    // was cut short, and a negative result is an error, so both count as failure.
    return n >= 0 && size_t(n) < size;
}

CFieldEnemy::CFieldEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const FieldEnemyRow* rows,
                         int rowCount, const FieldEnemyTraits& traits, bool withDrops)
{
    for (UnitStatus& s : status) s = {0, 0};

    battle = owner;
    side = 1;
    unitId = number;
    slot = battleSlot;
    SetName(EnemyName(number));
    hpRegenRate = 0;
    mpRegen = 0;
    // Derived constructors run after this one, so a boss base can set the flag again.
    bossFlag = 0;
    for (int k = 0; k < kRaceCount; k++) {
        // Only bits 0 to kRaceCount-1 are read, and a clear bit leaves that flag as the base unit
        // had it.
        if (traits.races & (1u << k)) raceFlags[k] = 1;
    }

    // A tier no row claims leaves level, HP, stats and rewards as the base unit set them (0).
    if (const FieldEnemyRow* row = PickFieldEnemyRow(rows, rowCount, tier)) {
        level = row->level;
        stats[StatMaxHp] = row->hp;
        hp = row->hp;
        stats[StatAttack] = row->attack;
        stats[StatDefence] = row->defence;
        stats[StatMagic] = row->magic;
        stats[StatMind] = row->mind;
        stats[StatAgility] = row->agility;
        stats[StatAccuracy] = row->accuracy;
        stats[StatEvasion] = row->evasion;
        exp = row->exp;
        money = row->money;
    }

    // Resistances come from the traits whatever the tier, so a tier that no row claims still gets
    // them.
    for (int e = 0; e < kElementCount; e++) stats[StatElementResist + e] = traits.elements[e];
    for (int a = 0; a < kAilmentCount; a++) stats[StatAilmentResist + a] = traits.ailments[a];
    for (int d = 0; d < kDebuffCount; d++) stats[StatDebuffResist + d] = traits.debuffs[d];

    if (withDrops) {
        for (const FieldEnemyDrop& drop : traits.drops) {
            // Entries after the first item 0 are never added, even when they are nonzero.
            if (drop.itemId == 0) break;
            AddDropItem(drop.itemId, drop.chance);
        }
    }

    // Tier 0 is the compendium's list, which builds and drops units every frame: no file is touched.
    // A class without a prefix picks its picture itself.
    if (tier != 0 && traits.picturePrefix) {
        char path[256];
        // A path longer than the 256-byte buffer is skipped, and the unit has no picture.
        if (FieldEnemyPicturePath(traits, number, path, sizeof path)) LoadPicture(path);
    }
    shadowScale = traits.shadowScale;
}

int CFieldEnemy::AdvanceTurn()
{
    // Pre-increment from the base's zero, so the first turn returns 1, the second 2, and so on.
    return ++aiScratch[kTurnWord];
}

int CFieldEnemy::DrawChance()
{
    return GetRand(99);
}

void CFieldEnemy::UseOnPick(int skillId, int mode, int level)
{
    // The target is resolved now, when the action is queued, not when it runs.
    const int target = PickTarget(mode);
    battle->QueueAction(skillId, slot, target, level);
}

void CFieldEnemy::UseOnSelf(int skillId, int level)
{
    battle->QueueAction(skillId, slot, slot, level);
}

void CFieldEnemy::Prepare(int skillId)
{
    UseOnSelf(skillId);
    // The word is raised after the skill is queued. On the next turn, FollowUpIfPrepared sees it
    // at 1.
    aiScratch[kPreparedWord] = 1;
}

bool CFieldEnemy::FollowUpIfPrepared(int skillId, int mode)
{
    // Any value of 1 or more counts as prepared, and 0 or less queues nothing.
    if (aiScratch[kPreparedWord] < 1) return false;
    UseOnPick(skillId, mode);
    aiScratch[kPreparedWord] = 0;
    return true;
}

int CFieldEnemy::EnemySlotsHeld() const
{
    int held = 0;
    // Null entries are empty slots, so this unit counts while it stands in its slot.
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
        if (battle->units[s] != nullptr) held++;
    }
    return held;
}
