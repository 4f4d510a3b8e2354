#include "enemies/CBossEnemy.h"

CBossEnemy::CBossEnemy(CBattleManager* owner, int battleSlot, int tier, int number, const FieldEnemyRow* rows,
                       int rowCount, const FieldEnemyTraits& traits)
    : CFieldEnemy(owner, battleSlot, tier, number, rows, rowCount, traits, true)
{
    // Bosses take poison at the bosses' slow rate.
    bossFlag = 1;
}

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
    return hp > stats[StatMaxHp] * percent / 100;
}
