// The current skill's effect entries landing on every hit target.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"

namespace {

bool IsAilment(int j)
{
    return j >= 0 && j <= 6;
}

bool IsStatChange(int j)
{
    return j >= 10 && j <= 16;
}

// Scales an amount (or chance) by (100 - cut) percent.
int32_t Cut(int32_t value, int cut)
{
    // The product is formed first: Cut(50, 40) is 30.
    return (100 - cut) * value / 100;
}

}  // namespace

void CBattleManager::ApplyStatusEffects()
{
    // Every slot's record is cleared on each call, also when the early return below is taken.
    for (auto& row : landedStatus) {
        for (int32_t& l : row) l = 0;
    }
    if (!currentSkill || !GetUnit(actorSlot)) return;
    // Writes the skill's own entries, so every target of this call sees the raised amounts.
    RaiseEffectAmountsForActor();

    for (int i = 0; i < kBattleSlots; i++) {
        if (hitFlags[i] < 1 || !units[i]) continue;
        for (int j = 0; j < kStatusEntries; j++) {
            const int32_t b = currentSkill->effects[j].amount;
            if (b == 0) continue;
            // Positive ailments and negative stat changes face resistance. Negative ailment
            // amounts, positive stat changes and other entries land directly, and entries of 0 are
            // skipped.
            if ((IsAilment(j) && b >= 1) || (IsStatChange(j) && b <= -1)) ApplyResistedEffect(i, j);
            else ApplyDirectEffect(i, j);
        }
    }
}

void CBattleManager::RaiseEffectAmountsForActor()
{
    SkillEffectEntry* e = currentSkill->effects;
    if (int lv = GetAbilityLevel(actorSlot, 1061); lv >= 1) {
        for (int j = 10; j <= 16; j++) {
            // 10 percent more depth per level: -20 at level 2 becomes -24.
            if (e[j].amount < 0) e[j].amount = e[j].amount + lv * e[j].amount * 10 / 100;
        }
    }
    if (int lv = GetAbilityLevel(actorSlot, 1071); lv >= 1) {
        for (int j = 0; j <= 5; j++) {
            if (e[j].amount > 0) e[j].amount = e[j].amount + lv * e[j].amount * 10 / 100;
        }
    }
    if (HasEquipped(actorSlot, 48) == 1) {
        for (int j = 0; j <= 5; j++) {
            if (e[j].amount > 0) e[j].amount += e[j].amount * 15 / 100;
        }
        for (int j = 10; j <= 16; j++) {
            if (e[j].amount < 0) e[j].amount += e[j].amount * 15 / 100;
        }
    }
    if (HasEquipped(actorSlot, 57) == 1) {
        for (int j = 0; j <= 5; j++) {
            if (e[j].amount > 0) e[j].amount += e[j].amount * 12 / 100;
        }
        // Adds 1 percent to stat entries of either sign, which leaves sizes under 100 unchanged.
        for (int j = 10; j <= 16; j++) e[j].amount += e[j].amount / 100;
    }
}

void CBattleManager::ApplyResistedEffect(int i, int j)
{
    CUnit& u = *units[i];
    const bool ailment = IsAilment(j);
    int32_t b = currentSkill->effects[j].amount;
    int32_t c = currentSkill->effects[j].chance;

    int32_t d = int32_t(u.stats[ailment ? StatAilmentResist + j : 16 + j]);
    if (j <= 3 && u.status[129].value >= 1) {
        // Entry 129 backs ailments 0..3 and entry 130 the rest. Each point adds 4 percent to d, or
        // 8 percent with the front-row ability.
        d = d + d * u.status[129].value * (GetFrontRowAbilityLevel(190) >= 1 ? 8 : 4) / 100;
    }
    if (j >= 4 && u.status[130].value >= 1) {
        d = d + d * u.status[130].value * (GetFrontRowAbilityLevel(189) >= 1 ? 8 : 4) / 100;
    }
    if (GetAbilityLevel(actorSlot, 237) >= 1 && d >= 2) d = d * 2 / 3;

    if (i < kPartySlots) {
        if (j <= 5) {
            if (int f = GetFrontRowAbilityLevel(80 + j); f >= 1) {
                c = Cut(c, 20 * f);
                b = Cut(b, 20 * f);
            }
        }
        if (j == 6) {
            if (int f = GetFrontRowAbilityLevel(86); f >= 1) {
                // Entry 6 is reduced twice: at f 1 a chance of 100 becomes 45, then 33.
                c = (70 - 25 * f) * c / 100;
                b = (70 - 20 * f) * b / 100;
                c = Cut(c, 25 * f);
                b = Cut(b, 20 * f);
            }
        }
        if (!ailment) {
            if (int f = GetFrontRowAbilityLevel(87); f >= 1) {
                c = Cut(c, 20 * f);
                b = Cut(b, 20 * f);
            }
            if (int f = GetFrontRowAbilityLevel(1062); f >= 1) b = Cut(b, 12 * f);
        }
        if (ailment) {
            if (int f = GetFrontRowAbilityLevel(1072); f >= 1) b = Cut(b, 12 * f);
        }
    } else if (i >= kFirstEnemySlot && GetFrontRowAbilityLevel(313) >= 1) {
        // Enemy targets lose a fifth of d, and a further tenth with 499.
        d = d * 4 / 5;
        if (GetFrontRowAbilityLevel(499) >= 1) d = d * 9 / 10;
    }

    c -= d;
    if (c < 0) c = 0;
    // Resistance also shifts the amount: a weaker ailment, but a deeper debuff once it lands.
    const int32_t f = (d / 2) * b / 100;
    if (ailment) {
        b -= f;
        if (b < 0) b = 0;
    } else {
        b += f;
        if (b > 0) b = 0;
    }
    if (b == 0) c = 0;

    if (GetRand(99) < c) {
        // The amount is scaled by 90..110 percent and recorded even when an ailment is not raised.
        // Ailments keep the larger value, while stat changes add and are held to -50..100.
        const int32_t h = b * (GetRand(20) + 90) / 100;
        landedStatus[i][j] = h;
        int32_t& value = u.status[j].value;
        if (ailment) {
            if (value < h) value = h;
            // Raises this skill's entry 6. Later entries of the same target, and later targets,
            // see the higher values, and an entry 6 of 0 thus gets applied.
            if (j == 3 && i >= kFirstEnemySlot && GetFrontRowAbilityLevel(348) >= 1) ApplyShockBonus(i);
        } else {
            value += h;
            if (value > 100) value = 100;
            if (value < -50) value = -50;
        }
        return;
    }

    if (j == 14) {
        CUnit* actor = units[actorSlot];
        const int32_t amount = currentSkill->effects[14].amount;
        // On a failed roll, a fifth of the skill's unreduced entry 14 still lands: -30 gives -6.
        if (GetAbilityLevel(actorSlot, 395) >= 1 && amount < 0 && actorSlot < kFrontSlots && actor->tp >= 1) {
            int32_t& value = u.status[14].value;
            value += amount / 5;
            if (value < -50) value = -50;
        }
    }
}

void CBattleManager::ApplyShockBonus(int i)
{
    CUnit& u = *units[i];
    for (int k = 10; k <= 14; k++) {
        u.status[k].value -= 10;
        if (u.status[k].value < -50) u.status[k].value = -50;
    }
    for (int s = 0; s < kFrontSlots; s++) {
        CUnit* m = units[s];
        // Only front units below max HP heal 6 percent and gain 1 MP.
        if (!m || m->hp >= m->stats[StatMaxHp]) continue;
        m->hp += m->stats[StatMaxHp] * 6 / 100;
        if (m->hp > m->stats[StatMaxHp]) m->hp = m->stats[StatMaxHp];
        m->mp += 1;
        if (m->mp > m->stats[StatMaxMp]) m->mp = m->stats[StatMaxMp];
    }
    // Shock opens the target up for the rest of this action.
    currentSkill->effects[6].amount += 100;
    currentSkill->effects[6].chance += 66;
}

void CBattleManager::ApplyDirectEffect(int i, int j)
{
    CUnit& u = *units[i];
    const SkillEffectEntry& e = currentSkill->effects[j];
    if (IsAilment(j)) {
        // Here an ailment amount is negative and cures. It is recorded only when the target had
        // the ailment.
        if (u.status[j].value >= 1) {
            landedStatus[i][j] = e.amount;
            u.status[j].value = 0;
        }
    } else if (IsStatChange(j)) {
        landedStatus[i][j] = e.amount;
        u.status[j].value += e.amount;
        if (u.status[j].value > 100) u.status[j].value = 100;
    } else {
        landedStatus[i][j] = e.amount;
        // Entries outside both ranges are overwritten with the skill's value and aux.
        u.status[j] = {e.amount, e.aux};
    }
}
