#pragma once
// Sums of stored counts that stop at the ends of int32 instead of wrapping: coins at the maximum
// plus a win stay at the maximum.

#include <limits>

constexpr int AddSaturating(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
