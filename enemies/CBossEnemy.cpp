/*
 * Base for boss enemies: it builds a CFieldEnemy with the boss flag set and gives turn scripts a
 * set of helpers. Use routes a skill to UseOnSelf or UseOnPick by mode, and UseByChance walks a
 * cumulative table down to one Use call. aiScratch words keep state across turns: SwitchWord and
 * OnceBelow make them one-shot flags, and ContinueRun makes them a counted run. The remaining
 * helpers read or write stats, status entries, HP, slots and pictures.
 */
#include "enemies/CBossEnemy.h"

#include "Kit.h"
#include "battle/CBattleManager.h"

CBossEnemy::CBossEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const FieldEnemyRow* rows,
                       int rowCount, const FieldEnemyTraits& traits)
    : CFieldEnemy(owner, battleSlot, tier, number, rows, rowCount, traits, true)
{
    // Bosses take poison at the bosses' slow rate.
    bossFlag = 1;
}

// The first row that TierClaims accepts for this tier wins. With no match, every ailment
// resistance is set to 0.
void CBossEnemy::SetAilmentsByTier(int tier, const TierAilments* rows, int rowCount)
{
    const TierAilments* taken = nullptr;
    for (int i = 0; i < rowCount && !taken; i++) {
        if (TierClaims(rows[i].test, rows[i].tier, tier)) taken = &rows[i];
    }
    for (int a = 0; a < kAilmentCount; a++) stats[StatAilmentResist + a] = taken ? taken->ailments[a] : 0;
}

void CBossEnemy::Use(int skillId, int mode, int level)
{
    if (mode == kOnSelf) {
        UseOnSelf(skillId, level);
    } else {
        UseOnPick(skillId, mode, level);
    }
}

// Bounds must rise: with r = 50 and bounds 40, 75 and 100, the second row is used. An r at or past
// the last bound queues nothing and returns false.
bool CBossEnemy::UseByChance(int r, const ChanceAction* table, int count)
{
    for (int i = 0; i < count; i++) {
        if (r < table[i].below) {
            Use(table[i].skillId, table[i].mode, table[i].level);
            return true;
        }
    }
    return false;
}

// Returns true only on a call that finds the word at from. SwitchWord(20, 0, 1) succeeds once,
// then fails until something sets word 20 back to 0.
bool CBossEnemy::SwitchWord(int word, int from, int to)
{
    if (aiScratch[word] != from) return false;
    aiScratch[word] = to;
    return true;
}

bool CBossEnemy::OnceBelow(int word, int percent)
{
    return IsHpBelowPercent(percent) && SwitchWord(word, 0, 1);
}

bool CBossEnemy::IsHpAbovePercent(int percent) const
{
    // Integer math, multiplying before dividing: a max HP of 1,000,000 at 60 gives 600,000, and hp
    // must exceed that.
    return hp > stats[StatMaxHp] * percent / 100;
}

bool CBossEnemy::SlotHeld(int battleSlot) const
{
    return battle->GetUnit(battleSlot) != nullptr;
}

void CBossEnemy::UseOnSlot(int skillId, int target, int level)
{
    battle->QueueAction(skillId, slot, target, level);
}

void CBossEnemy::WriteStats(const StatWrite* writes, int count)
{
    for (int i = 0; i < count; i++) stats[writes[i].stat] = writes[i].value;
}

void CBossEnemy::GrowStat(int stat, int64_t by)
{
    stats[stat] += by;
}

void CBossEnemy::LowerStat(int stat, int64_t by, int64_t floor)
{
    stats[stat] -= by;
    if (stats[stat] < floor) stats[stat] = floor;
}

bool CBossEnemy::AnyStatusAtLeast(std::initializer_list<int> entries, int value) const
{
    for (int e : entries) {
        if (status[e].value >= value) return true;
    }
    return false;
}

bool CBossEnemy::AnyStatusBelow(int first, int last, int value) const
{
    for (int e = first; e <= last; e++) {
        if (status[e].value < value) return true;
    }
    return false;
}

int CBossEnemy::StatusSum(int first, int last) const
{
    return StatusSumOf(this, first, last);
}

// Signed values add, so entries of +50 and -50 cancel to 0; the range is inclusive.
int CBossEnemy::StatusSumOf(const CUnit* unit, int first, int last)
{
    int sum = 0;
    for (int e = first; e <= last; e++) sum += unit->status[e].value;
    return sum;
}

int CBossEnemy::FrontSlotBuffedBy(int total) const
{
    for (int s = 0; s < kFrontSlots; s++) {
        const CUnit* u = battle->GetUnit(s);
        if (!u) continue;
        int raised = 0;
        for (int e = 10; e <= 14; e++) {
            // Only positive entries count: +30, +20 and -40 total 50, not 10. The lowest slot that
            // reaches total is returned, or -1 if none does.
            if (u->status[e].value >= 1) raised += u->status[e].value;
        }
        if (raised >= total) return s;
    }
    return -1;
}

void CBossEnemy::LoadPictureFrom(const char* prefix)
{
    FieldEnemyTraits where = {};
    where.picturePrefix = prefix;
    char path[256];
    // Kept on the unit, so a skill that hides or changes the picture can find its own again.
    if (FieldEnemyPicturePath(where, unitId, path, sizeof path)) LoadPicture(path);
}

void CBossEnemy::LoadPictureOf(int tier, const char* prefix, int number)
{
    // Tier 0 loads nothing. Otherwise the picture is looked up under number, not under this unit's
    // own id.
    if (tier == 0) return;
    FieldEnemyTraits where = {};
    where.picturePrefix = prefix;
    char path[256];
    if (FieldEnemyPicturePath(where, number, path, sizeof path)) LoadPicture(path);
}

bool CBossEnemy::ContinueRun(int word, int runSkill, int closingSkill, int mode)
{
    // Starting from 1, seven calls use runSkill while the word climbs to 8. The eighth call uses
    // closingSkill and resets the word to 0. A word at 0 or below returns false.
    if (aiScratch[word] >= 1 && aiScratch[word] <= 7) {
        aiScratch[word]++;
        Use(runSkill, mode);
        return true;
    }
    if (aiScratch[word] >= 8) {
        aiScratch[word] = 0;
        Use(closingSkill, mode);
        return true;
    }
    return false;
}

int CBossEnemy::CountHeld(std::initializer_list<int> slots) const
{
    int held = 0;
    for (int s : slots) held += SlotHeld(s) ? 1 : 0;
    return held;
}

int64_t CBossEnemy::HpPercent() const
{
    // Truncates: 999 of 1000 gives 99, and a max HP of 0 or less gives 0.
    return stats[StatMaxHp] > 0 ? hp * 100 / stats[StatMaxHp] : 0;
}

void CBossEnemy::LowerStatUnder(int stat, int64_t by, int64_t ceiling)
{
    stats[stat] -= by;
    if (stats[stat] > ceiling) stats[stat] = ceiling;
}

void CBossEnemy::ClearAilmentsAndChanges()
{
    for (int e = 0; e <= 6; e++) status[e].value = 0;
    for (int e = 10; e <= 16; e++) status[e].value = 0;
}
