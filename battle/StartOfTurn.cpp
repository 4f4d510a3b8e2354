// The upkeep at the start of every turn: the unit's timed states age, then its abilities act
// one after another. The order matters: later steps read what earlier ones wrote.
#include <initializer_list>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/UnitRules.h"
#include "party/CUnit.h"

using namespace UnitRules;

namespace {

int32_t Abs32(int32_t v)
{
    return v < 0 ? -v : v;
}

}  // namespace

// Values from -4 to 4 step one toward zero, so they end at 0 within four turns. Larger values lose
// a percentage, and the division cuts toward zero. For example, 10 becomes 8 at f 0 or 1 and 9 at
// f 3 or more, -10 becomes -8 whatever f is, and 5 at f 0 becomes 4, which then steps down by one.
int32_t CBattleManager::FadeStatChange(int32_t v, int f)
{
    if (v >= 1 && v <= 4) return v - 1;
    if (v >= -4 && v <= -1) return v + 1;
    if (v < -4) return v * 80 / 100;
    if (v > 4) {
        // Gains fade more slowly with the abilities; losses fade alike for everyone.
        if (f <= 0) return v * 80 / 100;
        if (f == 1) return v * 86 / 100;
        if (f == 2) return v * 88 / 100;
        return v * 90 / 100;
    }
    return v;
}

void CBattleManager::BeginTurn(int slot)
{
    // With no unit in the slot, the turn's upkeep is skipped entirely.
    CUnit* selfPtr = GetUnit(slot);
    if (!selfPtr) return;
    CUnit& self = *selfPtr;
    auto L = [&](int a) { return GetAbilityLevel(slot, a); };
    auto has = [&](int a) { return L(a) >= 1; };
    // Returns a reference, so assigning to st(j) writes straight into self's status entry.
    auto st = [&](int e) -> int32_t& { return self.status[e].value; };
    auto forFront = [&](auto fn) {
        // Every occupied front slot is visited in slot order, self included.
        for (int s = 0; s < kFrontSlots; s++) {
            if (units[s]) fn(s, *units[s]);
        }
    };
    auto forEnemies = [&](auto fn) {
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            if (units[s]) fn(s, *units[s]);
        }
    };
    auto enemyCount = [&]() {
        int n = 0;
        forEnemies([&](int, CUnit&) { n++; });
        return n;
    };
    // A front unit other than self with roster number 45, or -1.
    auto partner45 = [&]() {
        for (int s = 0; s < kFrontSlots; s++) {
            if (s != slot && units[s] && units[s]->unitId == 45) return s;
        }
        return -1;
    };

    // 1, 3, 4: the fade.
    const int f = GetFrontRowAbilityLevel(1101) + L(341) + (has(445) ? 2 : 0);
    // f adds the front row's level of 1101, self's level of 341, and 2 for 445. For example, 1101
    // at level 1 with 445 gives f 3, so gains above 4 keep 90 percent.
    for (int j = 10; j <= 16; j++) st(j) = FadeStatChange(st(j), f);
    // 2: fear drains MP.
    if (st(4) > 0) {
        // One MP per 10000 points of entry 4, plus one, floored at 0. For example, 25000 drains 3.
        self.mp -= st(4) / 10000 + 1;
        if (self.mp < 0) self.mp = 0;
    }
    st(40) = FadeStatChange(st(40), f);
    for (int j = 82; j <= 85; j++) st(j) = FadeStatChange(st(j), f);

    // 5: both shares are taken before the heal.
    if (has(327)) {
        // If shares run 0..100, s 100 gives no MP and s 99 gives 1, s 0 gives 5, m 100 heals 4
        // percent of max HP and m 0 heals 24 percent.
        int64_t s = Share(self.hp, MaxHp(self));
        if (s > 100) s = 100;
        const int64_t m = Share(self.mp, MaxMp(self));
        Heal(self, MaxHp(self) * ((100 - m) / 5 + 4) / 100);
        GainMp(self, (100 - s) / 25 + (s < 100 ? 1 : 0));
    }
    // 6
    if (has(427)) {
        // k starts at 1 and gains one per front unit below half MP. The count is finished before
        // anyone gains, so the gains do not change k.
        int k = 1;
        forFront([&](int, CUnit& u) {
            if (u.mp < MaxMp(u) / 2) k++;
        });
        forFront([&](int, CUnit& u) { GainMp(u, k); });
    }
    // 7, 8
    for (int k = 0; k < 5; k++) {
        // Abilities 331..335 map one to one onto entries 10..14.
        if (has(331 + k)) Raise(self, 10 + k, 14);
    }
    if (has(336)) HealPercent(self, 14);
    // 9, 10: the partner's blessings.
    if (has(243)) {
        // The first matching front slot wins. Self then gets the partner's own 331..336 effects as
        // if it owned them.
        const int q = partner45();
        if (q >= 0) {
            for (int k = 0; k < 5; k++) {
                if (GetAbilityLevel(q, 331 + k) >= 1) Raise(self, 10 + k, 14);
            }
            if (GetAbilityLevel(q, 336) >= 1) HealPercent(self, 14);
        }
    }
    if (has(360)) {
        const int q = partner45();
        if (q >= 0) {
            for (int j = 10; j <= 16; j++) {
                const int32_t w = units[q]->status[j].value;
                // Only raises, never lowers: with the partner at 30, self ends at 10 or more, and
                // a non-positive partner entry changes nothing.
                if (w > 0 && st(j) < w / 3) st(j) = w / 3;
            }
        }
    }
    // 11
    if (has(436)) {
        st(75) += 1;
        if (st(75) > 20) st(75) = 20;
    }
    // 12: cannot kill.
    if (has(416)) {
        forEnemies([&](int, CUnit& e) {
            // Every enemy loses half of self's current HP. The floor of 1 also lifts an enemy
            // already at 0 or below to 1.
            e.hp -= self.hp / 2;
            if (e.hp <= 0) e.hp = 1;
        });
    }
    // 13, 14
    if (has(417)) {
        forFront([&](int, CUnit& u) {
            if (u.hp >= MaxHp(u)) RaiseRange(u, 10, 11, 7);
        });
    }
    if (has(431)) {
        forFront([&](int, CUnit& u) {
            if (u.hp >= MaxHp(u)) RaiseRange(u, 12, 13, 7);
        });
    }
    // 15
    if (has(329) && enemyCount() >= 3) forFront([&](int, CUnit& u) { GainMp(u, 1); });
    // 16
    if (st(40) >= 30) GainMp(self, 1);
    // 17, 18, 19
    if (has(422) && self.hp < MaxHp(self)) self.hp += (MaxHp(self) - self.hp) / 5;
    // 422 runs first, so 310 halves the smaller gap. With max 1000 and HP 400, 422 gives 520 and
    // 310 then gives 760.
    if (has(310) && self.hp < MaxHp(self)) self.hp = (self.hp + MaxHp(self)) / 2;
    if (has(311)) GainMp(self, 1);
    // 20
    if (has(325)) {
        const CUnit* actor = GetUnit(actorSlot);
        bool troubled = false;
        if (actor) {
            // Any positive entry in 0..5 or negative entry in 10..16 of the actor's status counts.
            // An empty actor slot counts as untroubled.
            for (int j = 0; j <= 5; j++) troubled = troubled || actor->status[j].value > 0;
            for (int j = 10; j <= 16; j++) troubled = troubled || actor->status[j].value < 0;
        }
        if (troubled) forFront([&](int, CUnit& u) { HealPercent(u, 5); });
    }
    // 21
    if (has(1081) && GetRand(99) < 20 * L(1081)) GainMp(self, 1);
    // 22
    if (has(205) && partyLost >= 5) {
        // Both the MP and each of entries 10..14 scale with the level of 205.
        GainMp(self, L(205));
        RaiseRange(self, 10, 14, 10 * L(205));
    }
    // 23, 24
    if (has(230)) Raise(self, 14, 10);
    if (has(298)) {
        for (int j = 10; j <= 14; j++) {
            // Each level of 298 adds 3 and each level of 197 adds 1 per entry. For example, 298 at
            // 2 with 197 at 1 adds 7, and the result is capped at 100.
            st(j) += 3 * L(298);
            if (has(197)) st(j) += L(197);
            if (st(j) > 100) st(j) = 100;
        }
    }
    // 25..29: the front row's stat songs.
    if (has(130)) {
        // 195 only adds through this song, and only to entry 10. 177 does the same for entry 12
        // below.
        forFront([&](int, CUnit& u) {
            int32_t& v = u.status[10].value;
            v += 4 * L(130);
            if (has(195)) v += 4 * L(195);
            if (v > 100) v = 100;
        });
    }
    if (has(131)) forFront([&](int, CUnit& u) { Raise(u, 11, 4 * L(131)); });
    if (has(132)) {
        forFront([&](int, CUnit& u) {
            int32_t& v = u.status[12].value;
            v += 4 * L(132);
            if (has(177)) v += 4 * L(177);
            if (v > 100) v = 100;
        });
    }
    if (has(133)) forFront([&](int, CUnit& u) { Raise(u, 13, 4 * L(133)); });
    if (has(134)) forFront([&](int, CUnit& u) { Raise(u, 14, 4 * L(134)); });
    // 30
    if (has(221)) {
        int n = 0;
        forFront([&](int, CUnit& u) {
            if (u.status[0].value > 0) n++;
        });
        // n counts front units, self included, with entry 0 positive. Level 1 with n 2 heals 24
        // percent of max HP.
        if (n >= 1) Heal(self, MaxHp(self) * L(221) * 12 * n / 100);
    }
    // 31, 32, 33
    if (has(228)) HealPercent(self, 10);
    // Fires only when MP is exactly at its maximum, not above it.
    if (has(234) && self.mp == MaxMp(self)) RaiseRange(self, 10, 14, 6 * L(234));
    if (has(265)) Heal(self, MaxHp(self) * L(265) * 10 / 100);
    // 34: may leave HP above the maximum, up to one and a half times it.
    if (has(398)) {
        self.hp += MaxHp(self) * L(398) / 100;
        // The limit halves first: max 1001 gives 500 x 3 = 1500. HP already above the limit is cut
        // down to it.
        const int64_t limit = (MaxHp(self) / 2) * 3;
        if (self.hp > limit) self.hp = limit;
    }
    // 35
    if (has(323)) {
        int e = 0;
        // Counts empty slots across the whole party, not only the front. Each empty slot heals 2
        // percent.
        for (int s = 0; s < kPartySlots; s++) {
            if (!units[s]) e++;
        }
        Heal(self, MaxHp(self) * e * 2 / 100);
    }
    // 36
    if (has(271)) {
        bool full = true;
        for (int s = 0; s < kFrontSlots; s++) full = full && units[s] != nullptr;
        // MP is added only when every front slot is filled and self stands in slot 3. CapMp runs
        // either way.
        if (full && slot == 3) self.mp += L(271);
        CapMp(self);
    }
    // 37, 38
    if (has(489) && GetRand(99) < L(489) + 1) self.mp = MaxMp(self);
    if (has(281)) {
        // The counter grows by one a turn up to 3 per level of 281, and its aux is reset to 100
        // each turn.
        st(20) += 1;
        self.status[20].aux = 100;
        if (st(20) > 3 * L(281)) st(20) = 3 * L(281);
    }
    // 39, 40
    for (int a : {296, 261}) {
        // A draw is made only for an owned ability, 75 percent each. Owning both can cost 2 MP in
        // one turn.
        if (has(a) && GetRand(99) < 75) {
            self.mp -= 1;
            if (self.mp < 0) self.mp = 0;
        }
    }
    // 41: no cap, MP may stand above its maximum.
    if (has(299) && self.hp < MaxHp(self) * 66 / 100) self.mp += L(299);
    // 42
    if (has(308)) {
        bool cleared = false;
        for (int j : {2, 4, 5}) {
            // Each of entries 2, 4 and 5 is cleared, value and aux, only when positive. The reward
            // comes once however many were cleared.
            if (self.status[j].value > 0) {
                self.status[j] = {0, 0};
                cleared = true;
            }
        }
        if (cleared) {
            GainMp(self, 3);
            RaiseRange(self, 10, 14, 25);
        }
    }
    // 43
    if (has(314)) {
        for (int j = 10; j <= 14; j++) {
            // Only entries already at zero or below are lowered further.
            if (st(j) <= 0) Lower(self, j, 6 * L(314));
        }
    }
    // 44
    if (has(316)) {
        const int lv = L(316);
        // GetRand(5) yields six values. Case 5 falls to the default and raises entry 14, so each
        // outcome has about a one-in-six chance.
        switch (GetRand(5)) {
        case 0: Heal(self, MaxHp(self) * lv * 10 / 100); break;
        case 1: GainMp(self, lv); break;
        case 2: Raise(self, 10, 10 * lv); break;
        case 3: Raise(self, 11, 10 * lv); break;
        case 4: Raise(self, 13, 10 * lv); break;
        default: Raise(self, 14, 10 * lv); break;
        }
    }
    // 45
    if (has(321)) {
        const int n = enemyCount();
        // With 1 enemy only entry 10 rises, by 12. With 3 enemies both rise by 6. With 5 enemies
        // only entry 14 rises, by 12.
        if (n >= 2) Raise(self, 14, 3 * (n - 1));
        if (n <= 4) Raise(self, 10, 3 * (5 - n));
    }
    // 46
    if (has(1011)) {
        HealPercent(self, 4);
        RaiseRange(self, 10, 14, 4 * L(1011));
    }
    // The front flag gates steps 47..50 and 57.
    const bool front = slot >= 0 && slot < kFrontSlots;
    // 47
    if (has(1043) && front && gauges[slot] > kGaugeTurn) {
        // Heals each front unit by (level + 1) percent of its own max HP.
        forFront([&](int, CUnit& u) { Heal(u, MaxHp(u) * (L(1043) + 1) / 100); });
    }
    // 48
    if (has(391) && front) {
        int n = 0;
        // Counts units in every slot, enemies and self included, whose entry 4 is positive. With n
        // 1, p is 6, and 26 when battleKind is 1 or more.
        for (CUnit* u : units) {
            if (u && u->status[4].value > 0) n++;
        }
        int p = 4 * n + 2;
        if (battleKind >= 1) p = 4 * p + 2;
        forFront([&](int, CUnit& u) { HealPercent(u, p); });
    }
    // 49
    if (has(1063) && front) {
        int32_t S = 0;
        for (int j = 10; j <= 16; j++) {
            // Sums the sizes of negative entries 10..16. Roster 22 counts a third of each. S 40
            // heals 10 percent of max HP and gives 1 MP.
            if (st(j) < 0) S += self.unitId == 22 ? Abs32(st(j)) / 3 : Abs32(st(j));
        }
        if (S > 3) Heal(self, MaxHp(self) * (S / 4) / 100);
        if (S > 0) GainMp(self, S / 50 + 1);
    }
    // 50
    if (has(1073) && front) {
        int32_t T = 0;
        for (int j = 0; j <= 6; j++) {
            if (st(j) < 0) T += Abs32(st(j));
        }
        // T 12000 heals 2 percent of max HP and gives 1 MP. T under 5000 gives only the MP.
        if (T > 4999) Heal(self, MaxHp(self) * (T / 5000) / 100);
        if (T > 0) GainMp(self, T / 15000 + 1);
    }
    // 51, 52
    if (has(1091)) {
        forFront([&](int, CUnit& u) {
            for (int j = 10; j <= 16; j++) {
                // Negative entries move a fifth toward zero, cut toward zero: -4 becomes -3.
                if (u.status[j].value < 0) u.status[j].value = u.status[j].value * 4 / 5;
            }
        });
    }
    if (has(1092)) {
        forFront([&](int, CUnit& u) {
            for (int j = 0; j <= 5; j++) {
                if (u.status[j].value > 0) u.status[j].value = u.status[j].value * 4 / 5;
            }
        });
    }
    // 53
    if (st(128) >= 1) {
        // Heals 6 percent of max HP and gives 1 MP per point of entry 128.
        Heal(self, MaxHp(self) * 6 * st(128) / 100);
        GainMp(self, st(128));
    }
    // 54: states that last until the owner's next turn.
    for (int j = 23; j <= 31; j++) st(j) = 0;
    // 55, 56
    WeakenEnemies(slot);
    if (has(319)) ParalyseEnemies(slot);
    // 57
    if (has(345) && front && gauges[slot] > kGaugeTurn) {
        const int r = GetRand(8);
        // GetRand(8) yields nine values. The first four outcomes take two values each, so the
        // cleanse comes 1 time in 9.
        if (r <= 1) {
            forEnemies([&](int, CUnit& e) {
                for (int j = 10; j <= 14; j++) Lower(e, j, 6);
            });
        } else if (r <= 3) {
            forFront([&](int, CUnit& u) { HealPercent(u, 8); });
        } else if (r <= 5) {
            forFront([&](int, CUnit& u) {
                if (u.mp < MaxMp(u)) GainMp(u, GetRand(1) + 1);
            });
        } else if (r <= 7) {
            forFront([&](int, CUnit& u) { RaiseRange(u, 10, 14, 10); });
        } else {
            forFront([&](int, CUnit& u) {
                for (int j = 0; j <= 6; j++) {
                    // Entries at exactly 1 survive the cleanse.
                    if (u.status[j].value > 1) u.status[j].value = 0;
                }
            });
        }
    }
    // 58, 59
    if (has(354) && st(42) >= 1) {
        const int32_t e = st(42);
        // e 1 gives 0, 2..6 give 1, 7..10 give 2, and above 10 gives 0.
        self.mp += e == 1 ? 0 : e <= 6 ? 1 : e <= 10 ? 2 : 0;
        CapMp(self);
    }
    // 355 heals st(42) percent of max HP only without 354, unless 455 is also owned.
    if (has(355) && st(42) >= 1 && (!has(354) || has(455))) Heal(self, MaxHp(self) * st(42) / 100);
    // 60
    if (has(476)) {
        st(97) += 1;
        if (st(97) > L(476)) st(97) = L(476);
    }
    // 61, 62
    st(43) = 0;
    // Both flags are cleared every turn so a flag never outlives the condition. A sum of 200..299
    // sets neither.
    st(44) = 0;
    if (has(357)) {
        int64_t s = 0;
        // The shares of all front units are summed, self included.
        forFront([&](int, CUnit& u) { s += Share(u.hp, MaxHp(u)); });
        if (s >= 300) {
            st(43) = 1;
        } else if (s < 200) {
            st(44) = 1;
        }
    }
    // 63, 64
    st(45) = 0;
    // 356 with 51 in the front row takes precedence. 358 is checked only otherwise.
    if (has(356) && IsInFrontRow(51)) {
        st(45) = 2;
    } else if (has(358) && self.hp >= MaxHp(self)) {
        st(45) = 1;
    }
    // 65, 66
    if (has(372) && st(59) >= 1) {
        forEnemies([&](int, CUnit& e) {
            for (int j = 10; j <= 14; j++) {
                int32_t& v = e.status[j].value;
                if (v > 0) {
                    // Enemy gains shrink by a tenth, while v + v / 10 on a negative v deepens
                    // enemy losses. Sizes under 10 do not change, and nothing caps the result.
                    v = v - v / 10;
                } else if (v < 0) {
                    v = v + v / 10;
                }
            }
        });
    }
    if (has(373) && st(59) >= 1) {
        forFront([&](int, CUnit& u) {
            for (int j = 10; j <= 14; j++) {
                int32_t& v = u.status[j].value;
                if (v > 0) {
                    v = v + v / 10;
                } else if (v < 0) {
                    // Mirror of the enemy case: front gains grow by a tenth and losses move toward
                    // zero.
                    v = v - v / 10;
                }
            }
        });
    }
    // 67, 68
    if (has(380)) {
        st(70) += 1;
        if (st(70) > L(380)) st(70) = L(380);
    }
    if (has(382)) {
        st(71) += 1;
        if (st(71) > 33) st(71) = 33;
    }
    // 69
    if (has(412)) {
        forFront([&](int, CUnit& u) {
            for (int j = 0; j <= 6; j++) {
                // Positive entries halve and are cut toward zero, so 1 clears.
                if (u.status[j].value > 0) u.status[j].value /= 2;
            }
        });
    }
    // 70
    if (has(429)) {
        forFront([&](int, CUnit& u) {
            // Each front unit with positive entry 1 is cleared, and both it and self gain 20 in
            // entries 10..13. Self gains once per such unit, twice over when self is that unit.
            if (u.status[1].value <= 0) return;
            u.status[1].value = 0;
            for (int j = 10; j <= 13; j++) {
                Raise(u, j, 20);
                Raise(self, j, 20);
            }
        });
    }
    // 71
    if (has(446)) GainMp(self, L(446));
    // 72: acts on enemy turns too.
    if (GetPartyAbilityLevel(401) >= 1) {
        // Runs when any party unit has 401. The owner's turn raises its counter up to 5. Any other
        // turn resets the counter of every party unit that has 401.
        if (has(401)) {
            st(72) += 1;
            if (st(72) > 5) st(72) = 5;
        } else {
            for (int s = 0; s < kPartySlots; s++) {
                if (units[s] && GetAbilityLevel(s, 401) >= 1) units[s]->status[72].value = 0;
            }
        }
    }
    // 73: one draw per afflicted entry, in entry order.
    if (HasEquipped(slot, 49)) {
        for (int j = 0; j <= 6; j++) {
            // A draw is made only for an afflicted entry, 16 percent each.
            if (st(j) > 0 && GetRand(99) < 16) st(j) = 0;
        }
        for (int j = 10; j <= 16; j++) {
            if (st(j) < 0 && GetRand(99) < 16) st(j) = 0;
        }
    }
    // 74
    if (has(1201) && self.hp < MaxHp(self)) {
        forFront([&](int s, CUnit& u) {
            if (s == slot) return;
            int64_t t;
            // Takes a twentieth of each other front unit's max HP, or all but 1 HP when it holds
            // no more. Max 2000 gives 100, and a unit at 60 gives 59. CapHp then discards whatever
            // self cannot hold.
            if (u.hp <= MaxHp(u) / 20) {
                t = u.hp - 1;
                u.hp = 1;
            } else {
                t = MaxHp(u) / 20;
                u.hp -= t;
            }
            self.hp += t;
        });
        CapHp(self);
    }
    // 75
    if (has(1202) && self.mp < MaxMp(self)) {
        forFront([&](int s, CUnit& u) {
            // One MP from every other front unit that has MP. CapMp discards the excess.
            if (s == slot || u.mp <= 0) return;
            u.mp -= 1;
            self.mp += 1;
        });
        CapMp(self);
    }
    // 76
    if (has(1203)) {
        // Covers allies and enemies alike. An entry of 25 gives self 2 and leaves 23, and entries
        // of 9 or less are untouched.
        for (int s = 0; s < kBattleSlots; s++) {
            if (s == slot || !units[s]) continue;
            for (int j = 10; j <= 14; j++) {
                const int32_t v = units[s]->status[j].value;
                if (v > 9) {
                    Raise(self, j, v / 10);
                    units[s]->status[j].value -= v / 10;
                }
            }
        }
    }
}

void CBattleManager::WeakenEnemies(int slot)
{
    // Abilities 135..139 each lower enemy entry 10 + k, using stat 26 + k.
    for (int k = 0; k < 5; k++) {
        const int lv = GetAbilityLevel(slot, 135 + k);
        if (lv < 1) continue;
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            CUnit* e = units[s];
            if (!e) continue;
            const int32_t r = int32_t(e->stats[26 + k]);
            int32_t a = -4 * lv;
            if (k == 1 && GetAbilityLevel(slot, 193) >= 1) a -= 6 * GetAbilityLevel(slot, 193);
            if (k == 3 && GetAbilityLevel(slot, 199) >= 1) a -= 6 * GetAbilityLevel(slot, 199);
            int32_t c = 80 - r;
            if (c < 0) c = 0;
            // A negative a grows with r, while the chance falls with r. At level 5 with r 40, c is
            // 40 and a is -24, so a hit lowers by 21..26. A negative r can lift the chance above
            // 80 and make a shallower.
            a = a + (r / 2) * a / 100;
            if (a > 0) a = 0;
            if (a == 0) c = 0;
            // The chance is drawn for every enemy, also at 0; the strength only on success.
            if (GetRand(99) < c) Lower(*e, 10 + k, -(a * (GetRand(20) + 90) / 100));
        }
    }
}

void CBattleManager::ParalyseEnemies(int slot)
{
    const int lv = GetAbilityLevel(slot, 319);
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
        CUnit* e = units[s];
        if (!e) continue;
        // Targets with raceFlags[9] set get a 100 chance and 300 more per level.
        int32_t c = 60;
        int32_t a = 500 * lv;
        const int32_t r = int32_t(e->stats[20]);
        if (e->raceFlags[9] >= 1) {
            c = 100;
            a += 300 * lv;
        }
        c -= r;
        if (c < 0) c = 0;
        a = a + (r / 2) * a / 100;
        if (a < 0) a = 0;
        if (a == 0) c = 0;
        // Adds to entry 1 instead of setting it, so it stacks. Level 1 with r 20 gives c 40 and a
        // 550, and a hit adds 495..605.
        if (GetRand(99) < c) e->status[1].value += a * (GetRand(20) + 90) / 100;
    }
}
