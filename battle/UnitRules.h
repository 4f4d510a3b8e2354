// The small unit operations that the turn upkeep, the reactions and the aftermath share.
#pragma once
#include <cstdint>

#include "party/CUnit.h"

namespace UnitRules {

inline int64_t MaxHp(const CUnit& u) { return u.stats[StatMaxHp]; }
inline int64_t MaxMp(const CUnit& u) { return u.stats[StatMaxMp]; }

// Percent share of a maximum; a maximum of 0 gives 0 rather than a division by zero.
inline int64_t Share(int64_t amount, int64_t maximum)
{
    return maximum == 0 ? 0 : amount * 100 / maximum;
}

// HP already at or above the maximum is left alone (it may stand above it after some rules).
inline void Heal(CUnit& u, int64_t amount)
{
    if (u.hp >= MaxHp(u)) return;
    u.hp += amount;
    if (u.hp > MaxHp(u)) u.hp = MaxHp(u);
}

inline void HealPercent(CUnit& u, int64_t percent) { Heal(u, MaxHp(u) * percent / 100); }

inline void GainMp(CUnit& u, int64_t amount)
{
    u.mp += amount;
    if (u.mp > MaxMp(u)) u.mp = MaxMp(u);
}

inline void CapMp(CUnit& u)
{
    if (u.mp > MaxMp(u)) u.mp = MaxMp(u);
}

inline void CapHp(CUnit& u)
{
    if (u.hp > MaxHp(u)) u.hp = MaxHp(u);
}

// Stat changes: raises stop at 100, lowerings at -50.
inline void Raise(CUnit& u, int entry, int amount)
{
    int32_t& v = u.status[entry].value;
    v += amount;
    if (v > 100) v = 100;
}

inline void Lower(CUnit& u, int entry, int amount)
{
    int32_t& v = u.status[entry].value;
    v -= amount;
    if (v < -50) v = -50;
}

inline void RaiseRange(CUnit& u, int first, int last, int amount)
{
    for (int j = first; j <= last; j++) Raise(u, j, amount);
}

}  // namespace UnitRules
