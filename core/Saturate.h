// Conversions of the game's double-precision formulas to its integer fields. Values from a
// damaged save or an absurd level must saturate, never overflow (which would be undefined).
#pragma once
#include <cmath>
#include <cstdint>

// Truncates toward zero and saturates to the 32-bit range; NaN gives 0.
inline int32_t TruncToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    value = std::trunc(value);
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Truncates toward zero and saturates to the 64-bit range; NaN gives 0.
inline int64_t TruncToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    value = std::trunc(value);
    if (value >= 9223372036854775807.0)
        return INT64_MAX;
    if (value <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(value);
}

// Clamps a 64-bit value into a 32-bit field.
inline int32_t ClampToInt32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Adds two 64-bit values, saturating at the ends of the range instead of overflowing.
inline int64_t SaturatingAdd(int64_t a, int64_t b)
{
    int64_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// Adds to a counter of the game, which stops at the end of its range instead of wrapping
// (a loaded counter may already stand at its maximum).
inline void AddSaturating(int32_t& counter, int64_t amount)
{
    counter = ClampToInt32(SaturatingAdd(counter, amount));
}

inline void AddSaturating(int64_t& counter, int64_t amount)
{
    counter = SaturatingAdd(counter, amount);
}
