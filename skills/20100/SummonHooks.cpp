// What the summoning skills, the boss-rush chains and the party shuffle do to the battle's
// slots at their impact.
#include <cmath>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

namespace {

constexpr int kChainSlotsPerLineUp = 3;

// One line-up of a chain: the counter it is created at and its enemies by slot, all tier 1.
struct ChainLineUp {
    int counter;
    SlotEnemy enemies[kChainSlotsPerLineUp];  // slot 0 ends the list
};

constexpr ChainLineUp kChainLineUps[] = {
    {100, {{13, 9032}}},
    {101, {{13, 9040}}},
    {102, {{13, 9050}}},
    {103, {{13, 9060}}},
    {104, {{13, 9075}}},
    {105, {{13, 9140}}},
    {106, {{13, 9150}}},
    {107, {{13, 9160}}},
    {108, {{13, 9180}, {15, 9181}, {16, 9182}}},
    {109, {{13, 9200}}},
    {110, {{13, 9201}}},
    {200, {{13, 9302}}},
    {201, {{13, 9303}}},
    {202, {{13, 9304}}},
    {203, {{13, 9305}}},
    {204, {{13, 9306}}},
    {205, {{13, 9307}}},
    {206, {{13, 9308}}},
    {207, {{13, 9309}}},
    {208, {{13, 9310}, {15, 9311}, {16, 9312}}},
    {209, {{13, 9313}}},
    {210, {{13, 9314}}},
};

// The third chain's only line-up; its counter never moves.
constexpr int kThirdChainCounter = 300;
constexpr int kThirdChainEnemy = 9435;
constexpr int kThirdChainMusic = 252;

constexpr int kChainActorSlot = 13;

// The double-precision exponent past which every maximum halves to 0 anyway.
constexpr int kLargestHalving = 62;

void EmptyEnemySide(CBattleManager& b)
{
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (!b.units[slot]) continue;
        DeleteUnit(b.units[slot]);
        b.units[slot] = nullptr;
    }
}

}  // namespace

void CallIntoEmptySlots(CSpell& s, const SlotEnemy* enemies, int count)
{
    for (int k = 0; k < count; k++) {
        if (!s.battle->GetUnit(enemies[k].slot)) s.battle->CreateEnemy(enemies[k].slot, enemies[k].enemy, 1);
    }
}

void FillEmptyEnemySlots(CSpell& s, int (*pick)(), int tier, int gauge)
{
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (s.battle->GetUnit(slot)) continue;
        s.battle->CreateEnemy(slot, pick(), tier);
        s.battle->gauges[slot] = gauge;
    }
}

void SummonHalvingCopies(CSpell& s)
{
    CBattleManager& b = *s.battle;
    CUnit* caster = b.GetUnit(b.actorSlot);
    if (!caster) return;
    int32_t* counters = &caster->aiScratch[kSummonCounterWord];
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (!b.GetUnit(slot)) counters[slot - kFirstEnemySlot] += 1;
    }
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; slot++) {
        if (b.GetUnit(slot)) continue;
        b.CreateEnemy(slot, kHalvingCopyEnemy, 1);
        b.gauges[slot] = 0;
        CUnit* copy = b.GetUnit(slot);
        if (!copy) continue;
        // Every summon into the same slot halves the maximum once more.
        int halvings = counters[slot - kFirstEnemySlot] - 1;
        if (halvings < 0) halvings = 0;
        if (halvings > kLargestHalving) halvings = kLargestHalving;
        copy->stats[StatMaxHp] = static_cast<int64_t>(copy->stats[StatMaxHp] / std::pow(2.0, halvings));
        copy->hp = copy->stats[StatMaxHp];
        for (int k = 0; k < kSummonCounters; k++) copy->aiScratch[kSummonCounterWord + k] = counters[k];
    }
}

void ShuffleParty(CSpell& s)
{
    CBattleManager& b = *s.battle;
    int members = 0;
    for (int slot = 0; slot < kPartySlots; slot++) members += b.GetUnit(slot) ? 1 : 0;
    if (members < 3) return;
    for (int k = 0; k < kFrontSlots; k++) {
        if (!b.GetUnit(k)) continue;
        int r = GetRand(kPartySlots - 1);
        while (r == k || !b.GetUnit(r)) r = GetRand(kPartySlots - 1);
        b.SwapSlots(k, r);
    }
}

void NextChainLineUp(CSpell& s)
{
    CBattleManager& b = *s.battle;
    EmptyEnemySide(b);
    for (const ChainLineUp& line : kChainLineUps) {
        if (line.counter != b.battleKind) continue;
        for (const SlotEnemy& e : line.enemies) {
            if (e.slot != 0) b.CreateEnemy(e.slot, e.enemy, 1);
        }
        b.battleKind += 1;
        break;
    }
    // The new line-up's leader takes the chain skill's action value: it starts with an empty gauge.
    b.actorSlot = kChainActorSlot;
}

void LastChainLineUp(CSpell& s)
{
    CBattleManager& b = *s.battle;
    EmptyEnemySide(b);
    if (b.battleKind == kThirdChainCounter) b.CreateEnemy(kChainActorSlot, kThirdChainEnemy, 1);
    b.actorSlot = kChainActorSlot;
    if (s.system) s.system->PlayBgm(kThirdChainMusic);
}

void CutFrontMaxHpByDamage(CSpell& s)
{
    CBattleManager& b = *s.battle;
    for (int slot = 0; slot < kFrontSlots; slot++) {
        CUnit* u = b.GetUnit(slot);
        if (!u || b.pendingHp[slot] <= 0) continue;
        int64_t& maxHp = u->stats[StatMaxHp];
        maxHp -= b.pendingHp[slot];
        if (maxHp <= 0) maxHp = 1;
    }
}
