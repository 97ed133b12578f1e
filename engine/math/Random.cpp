/*
 * Implements PCG32: a 64-bit linear congruential state whose previous value is scrambled into each
 * 32-bit output. Both Range overloads and Value draw through NextU32, so the order of calls
 * determines the results.
 */
#include "engine/math/Random.h"

namespace engine {

void Random::Seed(uint64_t seed) {
    state = 0;
    // The increment must be odd for the state to run through its full period.
    inc = (seed << 1u) | 1u;
    NextU32();
    state += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216, not 1.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw uniform for spans that do not divide 2^32.
    uint64_t limit = (0x100000000ULL / span) * span;
    uint64_t r;
    // For a span of 10 the limit is 4294967290, so the top six values are redrawn; one call may
    // advance the state several times.
    do {
        r = NextU32();
    } while (r >= limit);
    return minInclusive + static_cast<int>(r % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = static_cast<float>(NextU32()) * (1.0f / 4294967295.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
