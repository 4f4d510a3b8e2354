// The HP change of the current action on every hit target, and its application at the impact.
// Every step multiplies first and divides last, in 64 bits; the order of the steps is the rule.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"

namespace {

// x +p %  (p may be negative)
void AddPercent(int64_t& x, int64_t p)
{
    // Integer division truncates toward zero, so small gains vanish: for x = 7 and p = 10 the gain
    // 70/100 is 0 and x stays 7.
    x = x + x * p / 100;
}

// x +p % per n
void AddPercentPer(int64_t& x, int64_t p, int64_t n)
{
    // Multiplies by n before the single divide, so the steps add up linearly instead of
    // compounding: x = 200, p = -10, n = 3 gives 200 + 200*3*(-10)/100 = 140.
    x = x + x * n * p / 100;
}

// True when any of entries 0..5 holds a value of 1 or more; negative values in those entries do
// not count.
bool HasAilment(const CUnit& u)
{
    for (int k = 0; k <= 5; k++) {
        if (u.status[k].value >= 1) return true;
    }
    return false;
}

// Percent of the maximum HP a unit still has; a unit without maximum HP counts as full.
int HpPercent(const CUnit& u)
{
    // Guards the division below, which would divide by zero at a maximum of 0 and flip the sign
    // below it.
    if (u.stats[StatMaxHp] <= 0) return 100;
    // Truncates, and is not capped: hp 49 of 150 gives 4900/150 = 32, and an overfilled unit gives
    // more than 100.
    return int(u.hp * 100 / u.stats[StatMaxHp]);
}

// The offence and defence changes as they weigh on this action: reversals and abilities first.
struct WeighedChanges {
    // Copies of the actor's entries 10..13 in this order, so the passes below can rewrite them
    // without changing the unit.
    int32_t a[4];  // actor's attack, defence, magic, mind changes
    int32_t t11;   // target's defence change
    int32_t t13;   // target's mind change
};

}  // namespace

// Fills pendingHp for each slot whose hitFlags entry is 1 or more and that holds a unit; other
// slots keep their earlier pendingHp. elementMarks is cleared for every slot, and ComputeDamageOn
// may set it again for hit slots.
void CBattleManager::ComputeDamage()
{
    // Without a skill or an actor unit nothing is computed; only the element marks are reset.
    if (!currentSkill || !GetUnit(actorSlot)) {
        for (int32_t& m : elementMarks) m = 0;
        return;
    }
    for (int i = 0; i < kBattleSlots; i++) {
        elementMarks[i] = 0;
        if (hitFlags[i] < 1 || !units[i]) continue;
        pendingHp[i] = ComputeDamageOn(i);
    }
    // Runs once after all targets, so its changes to the actor and to the skill's effects do not
    // weigh on this action's damage.
    ApplyDamageAftereffects();
}

// Returns the HP change for slot i: positive takes HP, negative heals. Offence O and defence D
// come from effective stats, base B = (O - D) scaled by power, then element resistance, the
// modifier chain and a random spread. It also writes skill.elements, actor and target status
// entries and target MP, and those writes carry over to the later targets of the same action.
int64_t CBattleManager::ComputeDamageOn(int i)
{
    CSpell& skill = *currentSkill;
    CUnit& actor = *units[actorSlot];
    CUnit& target = *units[i];
    auto L = [&](int a) { return GetAbilityLevel(actorSlot, a); };
    auto T = [&](int a) { return GetAbilityLevel(i, a); };
    auto F = [&](int a) { return GetFrontRowAbilityLevel(a); };
    auto av = [&](int k) -> int32_t& { return actor.status[k].value; };
    auto tv = [&](int k) -> int32_t& { return target.status[k].value; };
    auto carries = [&](int k) { return skill.elements[k] >= 1; };
    auto actorHas = [&](int item) { return HasEquipped(actorSlot, item) == 1; };
    auto targetHas = [&](int item) { return HasEquipped(i, item) == 1; };
    const bool frontActor = actorSlot >= 0 && actorSlot < kFrontSlots;
    const bool enemyActor = actorSlot >= kFirstEnemySlot;
    const bool enemyTarget = i >= kFirstEnemySlot;
    const bool partyTarget = i < kPartySlots;
    // attacking needs an attack or magic coefficient of 1 or more; notHealing needs neither
    // coefficient to be negative.
    const bool attacking = skill.attackCoef >= 1 || skill.magicCoef >= 1;
    const bool notHealing = skill.attackCoef >= 0 && skill.magicCoef >= 0;

    // ---- the stat changes that weigh on offence and defence
    WeighedChanges w = {{av(10), av(11), av(12), av(13)}, tv(11), tv(13)};
    // Lets the passes below walk the target's defence and mind changes as one list.
    int32_t* t[2] = {&w.t11, &w.t13};
    // Each pass reads the result of the one before, so the order is part of the rule: with 117 a
    // -20 becomes +40 here, and a later pass that clears positive values, such as T(216), can then
    // remove it.
    if (av(117) >= 1) {
        for (int32_t& a : w.a) if (a < 0) a = -2 * a;
    }
    if (tv(117) >= 1) {
        for (int32_t* x : t) if (*x < 0) *x = -2 * *x;
    }
    // 216 on the actor clears the target's positive changes; on the target it clears the actor's
    // positive changes, but only for a skill that is not a heal.
    if (L(216) >= 1) {
        for (int32_t* x : t) if (*x > 0) *x = 0;
    }
    if (T(216) >= 1 && notHealing) {
        for (int32_t& a : w.a) if (a > 0) a = 0;
    }
    if (av(108) >= 1) {
        if (w.a[0] < 0) w.a[0] = -w.a[0];
        if (w.a[2] < 0) w.a[2] = -w.a[2];
    }
    if (av(112) >= 1) {
        if (w.a[1] < 0) w.a[1] = -w.a[1];
        if (w.a[3] < 0) w.a[3] = -w.a[3];
    }
    if (tv(112) >= 1) {
        for (int32_t* x : t) if (*x < 0) *x = -*x;
    }
    // Doubles changes still negative after the sign-flipping passes: -15 becomes -30.
    if (L(295) >= 1) {
        for (int32_t* x : t) if (*x < 0) *x = 2 * *x;
    }
    if (L(340) >= 1) {
        for (int32_t* x : t) if (*x > 0) *x = -*x;
    }
    if (T(340) >= 1 && notHealing) {
        for (int32_t& a : w.a) if (a > 0) a = -a;
    }

    // ---- offence
    int64_t O = 0;
    const int offenceStats[4] = {StatAttack, StatDefence, StatMagic, StatMind};
    const int32_t coefficients[4] = {skill.attackCoef, skill.defenceCoef, skill.magicCoef, skill.mindCoef};
    const int32_t offenceChanges[4] = {w.a[0], w.a[1], w.a[2], w.a[3]};
    // Each nonzero coefficient adds the effective stat scaled by its change, then by the
    // coefficient, dividing after each: attack 200, change +50, coefficient 120 gives 200*150/100
    // = 300, then 300*120/100 = 360.
    for (int k = 0; k < 4; k++) {
        if (coefficients[k] == 0) continue;
        // GetEffectiveStat is called with withChanges 0, so the weighed changes above stand in for
        // the unit's own change entries.
        O += GetEffectiveStat(actorSlot, offenceStats[k], 0, 1) * (100 + int64_t(offenceChanges[k])) / 100 *
             coefficients[k] / 100;
    }

    // ---- defence
    auto G = [&](int stat, int32_t change, int32_t weight) {
        // The same scaling as offence: the target's stat, its weighed change, then the skill's
        // weight for that stat.
        return GetEffectiveStat(i, stat, 0, 1) * (100 + int64_t(change)) / 100 * weight / 100;
    };
    int64_t D = 0;
    // Three mixes: dn the normal one, dd defence under both weights, dm mind under both; D is the
    // mean of dn and the larger of dd and dm. Only against an enemy actor with positive offence.
    if (F(309) >= 1 && enemyActor && O >= 1) {
        const int64_t dn = G(StatDefence, w.t11, skill.defenceWeight) + G(StatMind, w.t13, skill.mindWeight);
        const int64_t dd = G(StatDefence, w.t11, skill.defenceWeight) + G(StatDefence, w.t11, skill.mindWeight);
        const int64_t dm = G(StatMind, w.t13, skill.defenceWeight) + G(StatMind, w.t13, skill.mindWeight);
        D = (dn + (dd > dm ? dd : dm)) / 2;
    } else if (L(421) >= 1 && frontActor && O >= 1 && GetRand(99) < 10 * L(421)) {
        const int64_t dd = G(StatDefence, w.t11, skill.defenceWeight) + G(StatDefence, w.t11, skill.mindWeight);
        const int64_t dm = G(StatMind, w.t13, skill.defenceWeight) + G(StatMind, w.t13, skill.mindWeight);
        D = dd < dm ? dd : dm;
    } else {
        // A weight of zero skips that stat's call entirely.
        if (skill.defenceWeight != 0) D += G(StatDefence, w.t11, skill.defenceWeight);
        if (skill.mindWeight != 0) D += G(StatMind, w.t13, skill.mindWeight);
    }

    // ---- adjustments of offence and defence
    if (L(261) >= 1) D = D / 10;
    if (L(296) >= 1) {
        if (L(426) >= 1 && GetRand(99) < 25) D = 1;
        else D = D / 2;
    }
    if (L(468) >= 1) AddPercentPer(D, -10, L(468));
    if (actorHas(54)) D = D * 3 / 4;
    if (L(1181) >= 1) D = D - D / 8;
    // Copies the actor's positive entries 50..58 over the skill's elements 0..8; the change stays
    // on the skill for carries() below and for later targets.
    for (int k = 0; k <= 8; k++) {
        if (av(50 + k) >= 1) skill.elements[k] = av(50 + k);
    }
    for (int s = 82; s <= 85; s++) {
        // Entry s pairs with elements s-82 and s-78; each entry of 30 or more adds 10%,
        // compounding.
        if (av(s) >= 30 && O >= 1 && enemyTarget && (carries(s - 82) || carries(s - 78))) AddPercent(O, 10);
    }
    // Each occupied slot ahead of a front-row target removes 25 points: a target in slot 2 with
    // slots 0 and 1 filled takes 50%. Targets outside the front row keep 100.
    if (skill.targetKind == kTargetRowCut) {
        int64_t p = 100;
        if (i < kFrontSlots) {
            for (int j = 0; j < i; j++) {
                if (units[j]) p -= 25;
            }
        }
        O = O * p / 100;
    }
    if (L(294) >= 1 && skill.id >= 10000 && skill.id <= 10011) {
        AddPercentPer(O, 20, L(294));
        AddPercentPer(D, -40, L(294));
    }
    // A value of 1 cuts D by 40%, any higher value by 66%.
    if (av(45) >= 1) AddPercent(D, av(45) == 1 ? -40 : -66);
    if (T(362) >= 1 && enemyActor && skill.targetKind == kTargetAllFoes) AddPercentPer(D, 8, T(362));
    if (av(139) >= 1 && frontActor) O = O + O * av(139) / 100;
    if (av(96) >= 1 && frontActor && actor.hp >= actor.stats[StatMaxHp]) AddPercent(O, 50);
    if (av(97) >= 1 && frontActor && attacking) AddPercentPer(O, L(496) >= 1 ? 20 : 10, av(97));
    if (L(477) >= 1 && attacking && tv(4) >= 1) AddPercent(O, 33);
    if (av(94) >= 1 && frontActor) AddPercentPer(O, 10, av(94));
    if (tv(95) >= 1 && frontActor) AddPercentPer(D, 10, tv(95));
    if (F(405) >= 1 && frontActor) AddPercent(D, -25);
    if (av(142) >= 1 && frontActor) AddPercent(D, -30);

    // ---- base damage
    int64_t B = O - D;
    B = B * skill.power / 100;
    // Positive offence always leaves at least 1 here, even when D exceeds O; zero offence can stay
    // 0 or go negative.
    if (O >= 1 && B <= 0) B = 1;
    if (L(225) >= 1 && B > 0) {
        // Floors B at 20% of O per level of 225, plus 393's levels when held: O 400 with level 2
        // gives at least 160.
        const int64_t m = L(393) >= 1 ? O * 20 * (L(225) + L(393)) / 100 : O * L(225) * 20 / 100;
        if (B < m) B = m;
    }

    // ---- elements: the weakest resistance among the skill's elements
    if (O >= 1) {
        // 500 is the start value: with no element carried d stays 500 and B is divided by 5.
        int64_t d = 500;
        for (int k = 0; k <= 8; k++) {
            if (carries(k) && d > target.stats[StatElementResist + k]) d = target.stats[StatElementResist + k];
        }
        // Mark 1 for resistance 80 or less, 10 for 160 or more, none between; later tests use >=
        // 1, so both marks pass them.
        if (d <= 80) elementMarks[i] = 1;
        if (d >= 160) elementMarks[i] = 10;
        // Pulls resistance above 100 toward 100: 140 becomes 120 with 237, and 269 then turns that
        // into 106.
        if (L(237) >= 1 && d >= 102) d = (d - 100) / 2 + 100;
        if (L(269) >= 1 && d >= 103) d = (d - 100) / 3 + 100;
        if (d < 1) d = 1;  // a resistance of 0 or below would divide by zero
        // Resistance 50 doubles B; 200 halves it.
        B = B * 100 / d;
        if (F(277) >= 1 && elementMarks[i] >= 1 && frontActor) {
            AddPercentPer(B, 12, F(277));
            if (L(494) >= 1) AddPercentPer(B, 12, L(494));
        }
        if (elementMarks[i] >= 1) {
            if (actorHas(267)) AddPercent(B, 10);
            if (actorHas(50)) AddPercent(B, 20);
            if (actorHas(309)) AddPercent(B, 10);
        }
    }

    // ---- the modifier chain
    if (T(326) >= 1 && elementMarks[i] == 1) {
        for (int k = 10; k <= 14; k++) {
            tv(k) += 25;
            if (tv(k) > 100) tv(k) = 100;
        }
    }
    if (actorHas(285) && actor.hp >= actor.stats[StatMaxHp]) AddPercent(B, 12);
    if (actorHas(302) && carries(0)) AddPercent(B, 10);
    if (actorHas(315) && carries(2)) AddPercent(B, 10);
    // 312 triples B on a roll of GetRand(99) under 10; 313 on the target zeroes positive damage on
    // its own roll.
    if (actorHas(312) && GetRand(99) < 10) B = B * 3;
    if (targetHas(313) && GetRand(99) < 10 && B >= 1) B = 0;
    if (actorHas(319)) AddPercent(B, 20);
    if (targetHas(319)) AddPercent(B, -20);
    if (T(420) >= 1 && enemyActor && B >= 1) AddPercent(B, -10);
    // Keeps the larger half (B - B/2) and costs the target 1 MP, never below 0.
    if (T(465) >= 1 && enemyActor && B >= 1 && GetRand(99) < 40) {
        B = B - B / 2;
        target.mp -= 1;
        if (target.mp < 0) target.mp = 0;
    }
    if (T(478) >= 1 && attacking && av(4) >= 1 && B >= 1) AddPercent(B, -40);
    // Elements 0..7 map to front-row abilities 50..57 against enemies and 60..67 against party
    // targets.
    for (int k = 0; k <= 7; k++) {
        if (enemyTarget && carries(k) && F(50 + k) >= 1) AddPercentPer(B, 15, F(50 + k));
    }
    for (int k = 0; k <= 7; k++) {
        if (partyTarget && carries(k) && F(60 + k) >= 1) AddPercentPer(B, -15, F(60 + k));
    }
    if (F(68) >= 1 && B >= 1 && (F(450) >= 1 || i < kFrontSlots)) AddPercentPer(B, -5, F(68));
    // Each race flag set on an enemy target with front-row ability 100+r adds 10% per level; race
    // 1 can add 198 on top.
    for (int r = 0; r < kRaceCount; r++) {
        if (enemyTarget && target.raceFlags[r] != 0 && F(100 + r) >= 1) {
            AddPercentPer(B, 10, F(100 + r));
            if (r == 1 && F(198) >= 1) AddPercentPer(B, 8, F(198));
        }
    }
    if (L(213) >= 1 && HasAilment(target)) AddPercentPer(B, 16, L(213));
    if (L(487) >= 1 && HasAilment(target)) AddPercentPer(B, 32, L(487));
    if (L(1184) >= 1 && HasAilment(target)) AddPercentPer(B, 8, L(1184));
    if (T(1183) >= 1 && HasAilment(actor)) AddPercentPer(B, -8, T(1183));
    if (av(64) >= 1) AddPercent(B, 25);
    // Needs at least 4 damage; after the cut a roll under 10 clears the target's entry 65.
    if (tv(65) >= 1 && B >= 4) {
        AddPercent(B, -25);
        if (GetRand(99) < 10) tv(65) = 0;
    }
    if (av(103) != 0) AddPercentPer(B, 12, av(103));
    if (tv(103) != 0) AddPercentPer(B, -12, tv(103));
    if (av(20) >= 1) {
        AddPercentPer(B, 5, av(20));
        if (L(493) >= 1) AddPercent(B, int64_t(L(493)) * av(20));
    }
    if (tv(20) >= 1) AddPercentPer(B, -5, tv(20));
    if (av(107) >= 1) AddPercentPer(B, 10, av(107));
    if (av(71) >= 1) AddPercentPer(B, 3, av(71));
    if (av(99) >= 5 && frontActor && attacking) AddPercent(B, 75);
    if (av(147) >= 1) B = B + B * av(147) / 100;
    if (av(74) >= 1) AddPercentPer(B, 15, av(74));
    // Divides by 5, not 100: a value of 1 adds 20%.
    if (av(21) >= 1) B = B + B * av(21) / 5;
    if (av(22) != 0) B = B + B * av(22) / 100;
    if (tv(79) != 0 && frontActor && B >= 1) AddPercent(B, 25);
    if (av(72) >= 1) AddPercentPer(B, 10, av(72));
    if (av(143) >= 1) AddPercentPer(B, 15, av(143));
    if (av(144) >= 1) AddPercentPer(B, 5, av(144));
    for (int k = 0; k <= 8; k++) {
        if (tv(23 + k) >= 1 && carries(k) && attacking) AddPercentPer(B, -35, tv(23 + k));
    }
    // These act on heals: 287 raises a heal by 33% per level, and 449 replaces it with the
    // target's full maximum HP.
    if (T(287) >= 1 && B < 0) AddPercentPer(B, 33, T(287));
    if (T(449) >= 1 && B < 0) B = -target.stats[StatMaxHp];
    if (tv(121) != 0) AddPercentPer(B, -16, tv(121));
    if (av(42) >= 1) {
        AddPercentPer(B, 3, av(42));
        if (L(355) >= 1 && (L(354) < 1 || L(455) >= 1)) AddPercentPer(B, 5, av(42));
    }
    if (tv(42) >= 1) {
        AddPercent(B, L(354) >= 1 ? -40 : -16);
        tv(42) -= 1;
    }
    if (av(124) != 0) AddPercentPer(B, 16, av(124));
    if (av(76) >= 1 && frontActor && B >= 1) AddPercentPer(B, 10, av(76));
    if (av(76) >= 1 && enemyActor && B >= 1) AddPercentPer(B, -5, av(76));
    if (av(125) != 0) AddPercentPer(B, 12, av(125));
    if (av(77) != 0 && frontActor && B >= 1) {
        AddPercentPer(B, 20, av(77));
        // Cleared on use, so in a multi-target action only the first qualifying target in slot
        // order gets this bonus.
        av(77) = 0;
    }
    if (av(75) >= 1) AddPercentPer(B, 5, av(75));
    if (L(328) >= 1 && B >= 1 && target.hp < target.stats[StatMaxHp]) {
        // The bonus grows with the HP share left: a target at 50% gets 50*40/100 = 20, so +20%.
        B = B + B * (HpPercent(target) * 40 / 100) / 100;
    }
    if (L(317) >= 1 && B >= 1 && target.hp < target.stats[StatMaxHp]) {
        B = B + B * (HpPercent(target) * 66 / 100) / 100;
    }
    if (L(320) >= 1 && B >= 1 && actor.hp < actor.stats[StatMaxHp]) {
        B = B + B * (HpPercent(actor) * 66 / 100) / 100;
    }
    // 1001 needs all four front slots filled; 1003 cuts 10% per empty one, counted against a
    // literal 4.
    int frontOccupied = 0;
    for (int s = 0; s < kFrontSlots; s++) {
        if (units[s]) frontOccupied++;
    }
    if (T(1001) >= 1 && i == 0 && B > 0 && frontOccupied == 4) AddPercent(B, -8);
    if (T(1003) >= 1 && B > 0 && frontOccupied < 4) AddPercentPer(B, -10, 4 - frontOccupied);
    if (L(1024) >= 1 && B > 0 && actor.hp >= actor.stats[StatMaxHp]) AddPercentPer(B, 5, L(1024));
    if (L(1025) >= 1 && B > 0 && (skill.targetKind == kTargetRow || skill.targetKind == kTargetRowCut))
        AddPercentPer(B, 10, L(1025));
    if (L(1041) >= 1 && B < 0) AddPercentPer(B, 8, L(1041));
    // On a heal, clears the target's ailment entries 0..5, setting both fields of each to 0.
    if (L(1042) >= 1 && B < 0 && GetRand(99) < 10 * L(1042)) {
        for (int k = 0; k <= 5; k++) {
            if (tv(k) >= 1) target.status[k] = {0, 0};
        }
    }
    if (L(1044) >= 1) {
        bool curing = false;
        for (int k = 0; k <= 5; k++) {
            if (tv(k) >= 1 && skill.effects[k].amount < 0) curing = true;
        }
        // Subtracting deepens a heal: adds 25% of maximum HP when the skill's effects carry a
        // negative amount for an entry the target holds.
        if (curing) B = B - target.stats[StatMaxHp] * 25 / 100;
    }
    if (L(1051) >= 1 && B < 0) {
        const int guards[2] = {11, 13};
        for (int k : guards) {
            tv(k) += 5 * L(1051);
            if (tv(k) > 100) tv(k) = 100;
        }
    }
    if (L(1052) >= 1) {
        bool buffing = false;
        for (int k = 10; k <= 16; k++) {
            if (skill.effects[k].amount >= 1) buffing = true;
        }
        if (buffing) B = B - target.stats[StatMaxHp] * L(1052) * 8 / 100;
    }
    if (F(1102) >= 1 && frontActor && B >= 1) AddPercentPer(B, 1, F(1102));
    if (F(1103) >= 1 && actorSlot >= 4 && B >= 1) AddPercentPer(B, -1, F(1103));
    if (L(1111) >= 1 && B >= 1) AddPercentPer(B, 12, F(1111));
    if (L(411) >= 1 && B >= 1 && GetRand(99) < L(411)) B = B * 2;
    if (L(1112) >= 1 && B >= 1) AddPercentPer(B, 8, L(1112));
    if (T(1112) >= 1 && B >= 1) AddPercentPer(B, 50, T(1112));
    if (av(80) >= 1 && B >= 1 && frontActor) AddPercentPer(B, 8, av(80));
    if (tv(80) >= 1 && B >= 1 && i < kFrontSlots) AddPercentPer(B, -4, tv(80));
    if (L(1204) >= 1 && B >= 1) {
        for (int j = 0; j < kFrontSlots; j++) {
            // Adds 12%, compounding, for each other front-row unit whose MP covers the skill's
            // cost.
            if (j != actorSlot && units[j] && units[j]->mp >= skill.cost) AddPercent(B, 12);
        }
    }
    if (L(1191) >= 1 && B >= 1) {
        bool buffed = false;
        for (int k = 10; k <= 14; k++) {
            if (tv(k) >= 1) buffed = true;
        }
        if (buffed) AddPercent(B, 16);
    }
    if (L(1132) >= 1 && B >= 1) AddPercentPer(B, 5, L(1132));
    if (T(1132) >= 1 && B >= 1) AddPercentPer(B, -5, T(1132));
    if (targetHas(53) && B >= 1) {
        B = B - target.stats[StatMaxHp] / 12;
        if (B < 0) B = 0;
        if (B >= 1 && GetRand(99) < 6) B = 0;
    }
    // The first carried element in 0..7, or 0 when none is carried.
    int memory = 0;
    for (int k = 0; k <= 7; k++) {
        if (carries(k)) {
            memory = k;
            break;
        }
    }
    // The front-row check wins; the party check runs only when the front row has none.
    if (GetFrontRowStatusMax(86 + memory) >= 1) AddPercent(B, -12);
    else if (GetPartyStatusMax(86 + memory) >= 1) AddPercent(B, -6);

    // ---- spread
    const int32_t hi = skill.spreadHigh * 10;
    const int32_t lo = skill.spreadLow * 10;
    B = B * (lo + GetRand(hi - lo > 0 ? hi - lo : 0)) / 1000;
    // A positive hit on a target with entry 49 is nullified after the spread; heals pass through.
    if (B >= 1 && tv(49) >= 1) B = 0;
    return B;
}

// Runs once after every target's damage: 1053 raises the skill's positive effect amounts 10..16 by
// 8% per level, and spends several one-use actor entries.
void CBattleManager::ApplyDamageAftereffects()
{
    CSpell& skill = *currentSkill;
    CUnit& actor = *units[actorSlot];
    const bool frontActor = actorSlot >= 0 && actorSlot < kFrontSlots;
    const bool notPureHeal = skill.attackCoef >= 0 || skill.magicCoef >= 0;

    if (int lv = GetAbilityLevel(actorSlot, 1053); lv >= 1) {
        for (int k = 10; k <= 16; k++) {
            int32_t& amount = skill.effects[k].amount;
            if (amount >= 1) amount = amount + lv * amount * 8 / 100;
        }
    }
    // The same condition as the 96 offence bonus; the entry is spent and costs 20% of maximum HP.
    if (actor.status[96].value >= 1 && frontActor && actor.hp >= actor.stats[StatMaxHp]) {
        actor.status[96] = {0, 0};
        actor.hp = actor.hp - actor.stats[StatMaxHp] * 20 / 100;
    }
    // notPureHeal uses || where notHealing uses &&, so only a skill with both coefficients
    // negative keeps these entries.
    if (actor.status[97].value >= 1 && frontActor && notPureHeal) actor.status[97] = {0, 0};
    if (actor.status[99].value >= 5 && frontActor && notPureHeal) actor.status[99] = {0, 0};
    if (actor.status[64].value >= 1 && frontActor && notPureHeal && GetRand(99) < 8) actor.status[64] = {0, 0};
}

// Damage floors HP at 0; a heal applies only while HP is at or below the maximum and is capped
// there unless the actor has 297. A slot with landedStatus entry 6 of 1 or more is marked down
// whatever its HP. pendingHp is not cleared here.
void CBattleManager::ApplyPendingHp()
{
    for (int i = 0; i < kBattleSlots; i++) {
        const int64_t p = pendingHp[i];
        CUnit* u = units[i];
        if (p != 0 && u) {
            if (p >= 1) {
                u->hp -= p;
                if (u->hp < 0) u->hp = 0;
            } else if (u->hp <= u->stats[StatMaxHp]) {
                // Ability 297 lets a heal overfill; an overfilled unit takes no further heal.
                u->hp -= p;
                if (u->hp > u->stats[StatMaxHp] && GetAbilityLevel(actorSlot, 297) < 1) u->hp = u->stats[StatMaxHp];
            }
        }
        if (landedStatus[i][6] >= 1) downFlags[i] = 1;
    }
}

// Marks each present unit at exactly 0 HP as down; it never clears a flag.
void CBattleManager::MarkFallenUnits()
{
    for (int i = 0; i < kBattleSlots; i++) {
        if (units[i] && units[i]->hp == 0) downFlags[i] = 1;
    }
}
