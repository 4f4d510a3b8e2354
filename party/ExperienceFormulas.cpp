// The experience curve and the training house's prices.
#include <cmath>

#include "party/CPartyRoster.h"

namespace {

// Converts a truncated double to 32 bits, saturating instead of overflowing.
int32_t TruncInt32(double value)
{
    value = std::trunc(value);
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The same for 64 bits; a level from a damaged character file must not overflow the curve.
int64_t TruncInt64(double value)
{
    value = std::trunc(value);
    if (value >= 9223372036854775807.0)
        return INT64_MAX;
    if (value <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(value);
}

// The resistance price: 4 % more per raise already bought, compounded in whole points.
int ResistanceRaiseCost(int count, int base)
{
    int32_t v = TruncInt32(1200.0 * count + 4800.0);
    for (int i = 0; i < count; i++) {
        v = TruncInt32(v * 104.0 / 100.0);
        // Saturated: further rounds change nothing, and a damaged count must not spin here.
        if (v == INT32_MAX)
            break;
    }
    v = v / 100;
    return TruncInt32(v * static_cast<double>(base) / 100.0);
}

}  // namespace

int64_t CPartyRoster::GetExpForNextLevel(int level, int rate)
{
    // 0.4 has no exact double, so some levels fall one short of the round figure; the
    // order of the operations is part of the curve.
    const double a = (static_cast<double>(level) + 1.0) * 20.0;
    double factor = level * 0.4;
    factor = factor + 1.0;
    const int64_t y = TruncInt64(a * factor);
    return TruncInt64(static_cast<double>(y) * rate / 100.0);
}

int64_t CPartyRoster::GetExpForLevels(int level, int count, int rate)
{
    int64_t sum = 0;
    for (int i = 0; i < count; i++)
        sum += GetExpForNextLevel(level + i, rate);
    return sum;
}

int CPartyRoster::GetStatRaiseCost(int kind, int count, int base)
{
    if (kind >= 0 && kind <= 5) {
        int32_t c = TruncInt32((int64_t{count} + 2) * 250 / 100);
        c = TruncInt32(c * static_cast<double>(base) / 100.0);
        return TruncInt32(c + std::trunc(c * static_cast<double>(count) / 112.0));
    }
    if (kind >= 6 && kind <= 13)
        return ResistanceRaiseCost(count, base);
    return 0;
}

int CPartyRoster::GetOldStatRaiseCost(int kind, int count, int base)
{
    if (kind >= 0 && kind <= 8) {
        int64_t v = (int64_t{count} + 2) * 5 / 2;
        return TruncInt32(static_cast<double>(v * base / 100));
    }
    if (kind >= 9 && kind <= 13)
        return ResistanceRaiseCost(count, base);
    return 0;
}
