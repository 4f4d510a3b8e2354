// How the acting unit's abilities and equipment reshape a freshly filled skill record.
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"

namespace {

// Returns true only for the four basic attack ids. Abilities that reshape basic attacks gate on
// this test.
bool IsBasicAttack(int id)
{
    return id == 10000 || id == 10001 || id == 10010 || id == 10011;
}

// Stance changes: lowered pair for an offensive skill, raised pair for a supporting one.
struct StanceRow {
    // Index into the actor's status array; the row applies only while that status value is at
    // least 1.
    int state;
    int lowered[2];
    int raised[2];
};
// An offensive skill adds each lowered entry at -12 with chance 40. A supporting skill adds each
// raised entry at +16 with chance 10000.
constexpr StanceRow kStances[] = {
    {60, {13, 12}, {10, 11}},
    {61, {13, 11}, {10, 12}},
    {62, {10, 11}, {12, 13}},
    {63, {10, 12}, {0, 0}},  // the supporting side of 63 is its own rule below
};

// Equipment 18..24 boost the ailment of entry item - 18.
struct AilmentItemRow {
    int item;
    int amount;
    int chance;
};
constexpr AilmentItemRow kAilmentItems[] = {
    {18, 5000, 20}, {19, 3000, 8}, {20, 5000, 20}, {21, 3000, 8},
    {22, 5000, 20}, {23, 5000, 20}, {24, 3000, 8},
};

}  // namespace

void CSpell::ApplyActorAbilities()
{
    CUnit* actor = Actor();
    if (!battle || !actor) return;
    const int slot = battle->actorSlot;
    // Reads ability levels of the acting slot. GetAbilityLevel returns 0 for enemy, empty or
    // out-of-range slots, so every ability check below fails for them.
    auto L = [&](int ability) { return battle->GetAbilityLevel(slot, ability); };
    // The sign of s picks the offensive (s > 0) or supporting (s < 0) branches, and a sum of 0
    // gets neither. s is taken before the +30 coefficient boosts below, so those never change it.
    const int s = attackCoef + magicCoef + defenceCoef + mindCoef;

    if (L(1014) >= 1 && IsBasicAttack(id) && actor->mp >= 1) {
        cost += 1;
        targetKind = kTargetAllFoes;
    }
    if (L(1023) >= 1 && IsBasicAttack(id) && actor->mp >= 1) {
        cost += 1;
        if (id == 10000 || id == 10010) attackCoef += 30;
        if (id == 10001 || id == 10011) magicCoef += 30;
        power += 30;
    }
    // Needs MP for the cost as already raised plus one. With both earlier abilities applied to a
    // cost of 0, cost is 2 and MP must be at least 3.
    if (L(350) >= 1 && IsBasicAttack(id) && actor->mp >= int64_t(cost) + 1) {
        cost += 1;
        actionValue = 8600;
    }
    if (L(415) >= 1 && actor->status[21].value >= 1) cost -= actor->status[21].value;
    // Order matters for cost. Subtraction, then doubling, then halving at the end: cost 5 with
    // status 21 at 1 and ability 1111 goes 5-1=4, 4*2=8, 8/2=4.
    if (L(305) >= 1 && (id == 673 || id == 674)) cost *= 2;
    if (int lv = L(206); lv >= 1) {
        spreadHigh += 10 * lv;
        spreadLow -= 5 * lv;
    }
    if (L(1111) >= 1) cost *= 2;

    for (int i = 0; i <= 6; i++) {
        if (L(140 + i) >= 1 && s > 0) {
            effects[i].amount += 5000;
            effects[i].aux = 100;
            effects[i].chance += 25;
            // Poison and silence masteries stack on their boost.
            if (i == 0 && L(179) >= 1) AddEffect(0, 5000, 0, 45);
            if (i == 5 && L(192) >= 1) AddEffect(5, 5000, 0, 35);
        }
    }
    for (int i = 0; i <= 4; i++) {
        if (L(147 + i) >= 1 && s > 0) {
            effects[10 + i].amount -= 12;
            effects[10 + i].aux = 100;
            effects[10 + i].chance += 66;
        }
    }

    if (L(368) >= 1) {
        for (const StanceRow& row : kStances) {
            if (actor->status[row.state].value < 1) continue;
            if (s > 0) {
                for (int e : row.lowered) AddEffect(e, -12, 0, 40);
            } else if (s < 0) {
                if (row.state == 63) {
                    AddEffect(14, 20, 0, 0);
                    AddEffect(12, 0, 0, 10000);
                } else {
                    for (int e : row.raised) AddEffect(e, 16, 0, 10000);
                }
            }
        }
    }

    if (L(381) >= 1) AddEffect(1, 3000, 30, 0);
    if (int lv = L(383); lv >= 1) {
        for (int e = 10; e <= 14; e++) {
            // For level 3, an offensive skill adds -3 at chance 3+1+50=54, and a supporting skill
            // adds +4 at chance 10000.
            if (s > 0) AddEffect(e, -lv, 0, lv + lv / 2 + 50);
            else if (s < 0) AddEffect(e, lv + lv / 2, 0, 10000);
        }
    }
    if (L(394) >= 1 && id == 535) {
        for (int e = 0; e <= 6; e++) AddEffect(e, 5000, 0, 66);
    }
    if (L(394) >= 1 && id == 536) {
        for (int e = 10; e <= 14; e++) AddEffect(e, -14, 0, 66);
    }
    // Item 18..24 maps to effect entry 0..6. For example, equipped item 19 adds 3000 amount and 8
    // chance to effects[1].
    for (const AilmentItemRow& row : kAilmentItems) {
        if (battle->HasEquipped(slot, row.item) == 1 && s > 0) {
            SkillEffectEntry& entry = effects[row.item - 18];
            entry.aux = 100;
            entry.amount += row.amount;
            entry.chance += row.chance;
        }
    }
    // Scales after every earlier boost. Positive amounts 0..6 and negative amounts 10..14 grow by
    // half with truncation toward zero: 10000 gives 15000, and -13 gives -19.
    if (L(403) >= 1) {
        for (int e = 0; e <= 6; e++) {
            if (effects[e].amount >= 1) effects[e].amount = effects[e].amount * 3 / 2;
        }
        for (int e = 10; e <= 14; e++) {
            if (effects[e].amount < 0) effects[e].amount = effects[e].amount * 3 / 2;
        }
    }
    // Integer halving, only from cost 2 up: 5 becomes 2, and a cost of 1 or less is left
    // unchanged.
    if (L(423) >= 1 && cost >= 2) cost /= 2;
}
