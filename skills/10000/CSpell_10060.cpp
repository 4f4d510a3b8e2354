// Concentrate: a turn spent gathering MP. The cost is negative, so the execution phase gives
// MP; the hook's many abilities change that gain, the next turn's gauge and the actor's states.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/10000/CommonActions.h"

namespace {

// Only the upper bound is enforced, on a 64-bit sum: 90 + 30 with cap 100 gives 100, while a
// negative amount is not stopped.
void RaiseCapped(int32_t& value, int64_t amount, int32_t cap)
{
    const int64_t raised = value + amount;
    value = static_cast<int32_t>(raised > cap ? cap : raised);
}

void HealCapped(CUnit& unit, int64_t amount)
{
    unit.hp += amount;
    if (unit.hp > unit.stats[StatMaxHp]) unit.hp = unit.stats[StatMaxHp];
}

// The four stances turn one step; any other mix of values is left as it is.
void RotateStance(CUnit& unit)
{
    // Entries 60..63 form a cycle 60, 61, 62, 63, 60; all zero starts the cycle at 60, and with
    // several set only the first 1 found moves.
    int32_t* s[4] = {&unit.status[60].value, &unit.status[61].value, &unit.status[62].value,
                     &unit.status[63].value};
    if (*s[0] == 0 && *s[1] == 0 && *s[2] == 0 && *s[3] == 0) {
        *s[0] = 1;
        return;
    }
    for (int k = 0; k < 4; k++) {
        if (*s[k] == 1) {
            *s[k] = 0;
            *s[(k + 1) % 4] = 1;
            return;
        }
    }
}

}  // namespace

CSpell_10060::CSpell_10060(int id, int level, CBattleManager* battle)
{
    BindToBattle(battle, id, level, CommonActionName(id));
    CUnit* actor = Actor();
    // The cost is twice the actor's MP regen, negated; with no actor it is zero.
    cost = actor ? -2 * actor->mpRegen : 0;
    elements[kElementPhysical] = 1;
    power = 0;
    accuracyBonus = 1000000;
    // Enemies pay no cost; for them the concentrate is a short turn.
    actionValue = IsCastByEnemy() ? 1000 : 5000;
}

int CSpell_10060::Animate(int frame)
{
    static constexpr FlashRamp kFlash[] = {
        {15, 29, -75, 5},
        {30, 44, 360, -8},
    };
    if (!BeginFrame(frame, 60, 30)) return kAnimateDone;
    const int x = GetTargetScreenX();
    const int y = GetTargetScreenY() - 20;
    DarkenScreen(frame, 160);
    if (frame == 1) {
        LoadSpellImage(0, "img1/Spell/030.png");
        LoadSpellSound(0, "bgm1/SE/Spell/10060.wav");
    }
    if (frame < 30) {
        SetBlend(kBlendAdd, 8 * frame);
        // The two identical additive draws double the brightness; alpha reaches 232 at frame 29.
        DrawRotated(x, y, 1.0, 0, 0);
        DrawRotated(x, y, 1.0, 0, 0);
        ResetBlend();
    }
    FlashScreen(frame, kFlash);
    PlaySoundAt(frame, 1);
    return ImpactReached(frame);
}

void CSpell_10060::OnImpact()
{
    CUnit* a = Actor();
    if (!battle || !a) return;
    const int slot = battle->actorSlot;
    auto L = [&](int ability) { return battle->GetAbilityLevel(slot, ability); };
    const int64_t maxHp = a->stats[StatMaxHp];
    const int64_t maxMp = a->stats[StatMaxMp];
    int64_t& pendingHp = battle->pendingHp[slot];
    UnitStatus* st = a->status;

    // Spends 5 TP when MP is at most a third of max, and adds half of max MP to the gain.
    if (L(214) >= 1 && a->mp <= maxMp * 33 / 100 && a->tp >= 5) {
        a->tp -= 5;
        cost -= static_cast<int32_t>(maxMp * 50 / 100);
    }
    if (L(220) >= 1 && a->hp <= maxHp * 66 / 100 && a->tp >= 3) {
        a->tp -= 3;
        pendingHp -= maxHp * 66 / 100;
    }
    // Flat cost changes come before the multiplier of 259 and the divisions of 369 and 1004, so
    // those scale the sum: regen 10 gives -20, L(233) = 2 makes -24, L(259) = 1 at full HP makes
    // -48, and L(369) alone then gives -16.
    if (L(233) >= 1) cost -= 2 * L(233);
    if (L(236) >= 1) pendingHp -= maxHp * a->hpRegenRate * 2 / 100;
    if (L(259) >= 1 && a->hp >= maxHp) cost += L(259) * cost;
    if (L(268) >= 1) {
        st[22].value = 40 * L(268) + 60;
        st[22].aux = 1;
    }
    if (L(273) >= 1) {
        // The actor takes over part of its allies' stat losses.
        for (int s = 0; s < kFrontSlots; s++) {
            CUnit* u = s == slot ? nullptr : battle->GetUnit(s);
            if (!u) continue;
            for (int j = 10; j <= 16; j++) {
                const int32_t loss = u->status[j].value;
                if (loss >= 0) continue;
                // Integer division truncates toward zero: a loss of -20 at level 1 moves -6 to the
                // actor, floored at -50, and leaves -14; a loss of -3 moves nothing.
                const int32_t share = L(273) * loss * 30 / 100;
                st[j].value += share;
                if (st[j].value < -50) st[j].value = -50;
                u->status[j].value = loss - share;
            }
        }
    }
    if (L(284) >= 1) cost -= L(284);
    if (L(286) >= 1) {
        for (int s = 0; s < kFrontSlots; s++) {
            CUnit* u = s == slot ? nullptr : battle->GetUnit(s);
            if (!u) continue;
            u->mp += 1;
            if (u->mp > u->stats[StatMaxMp]) u->mp = u->stats[StatMaxMp];
        }
    }
    // Only the last front slot holding character 12 becomes the partner; its entries 10..16 rise
    // by 66, capped at 100.
    if (L(304) >= 1 && battle->IsInFrontRow(12)) {
        CUnit* partner = nullptr;
        for (int s = 0; s < kFrontSlots; s++) {
            if (battle->GetCharacterId(s) == 12) partner = battle->GetUnit(s);
        }
        if (partner) {
            for (int j = 10; j <= 16; j++) RaiseCapped(partner->status[j].value, 66, 100);
        }
    }
    // Entry 42 is a count c spent here: c = 3 heals 18% of max HP when the actor is hurt, and
    // raises entries 10..14 by 18.
    if (L(353) >= 1 && st[42].value >= 1) {
        const int32_t c = st[42].value;
        if (a->hp < maxHp) HealCapped(*a, maxHp * c * 6 / 100);
        for (int j = 10; j <= 14; j++) RaiseCapped(st[j].value, 6 * static_cast<int64_t>(c), 100);
        st[42].value = 0;
    }
    if (L(365) >= 1) RotateStance(*a);
    // Both abilities together halve the cost, 369 alone cuts it to a third, and each level of 1004
    // alone adds 1000 to the action value.
    if (L(369) >= 1 && L(1004) >= 1) {
        cost /= 2;
        actionValue = 8500;
    } else if (L(369) >= 1) {
        cost /= 3;
        actionValue = 8500;
    } else if (L(1004) >= 1) {
        actionValue += 1000 * L(1004);
    }
    // A concentrate that is itself the repeat does not order another, or it would never end.
    if (L(444) >= 1 && !IsRepeatedAction(*battle)) st[78].value = 1;
    if (L(475) >= 1) st[96].value = 1;
    // Entry 97 heals in tenths of max HP, so 3 gives 30%, and it is used up only when the actor
    // was hurt.
    if (st[97].value >= 1 && a->hp < maxHp) {
        HealCapped(*a, maxHp * st[97].value / 10);
        st[97].value = 0;
    }
    // Flips entry 38 between 0 and 1; any other value becomes 0.
    if (L(191) >= 1) st[38].value = st[38].value == 0 ? 1 : 0;
    if (L(385) >= 1) {
        RaiseCapped(st[11].value, 3 * L(385), 100);
        RaiseCapped(st[13].value, 3 * L(385), 100);
    }
}
