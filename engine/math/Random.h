#pragma once
// The game's one source of randomness (PCG32), seeded once at start (--seed), so the same inputs
// give the same frames. Game code draws from Random::Shared(); tools and tests may own their own.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eedULL) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // Uniform in [0, 1).
    float Value();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

    static Random& Shared();

private:
    uint64_t state = 0;
    uint64_t inc = 0;
};

}  // namespace engine
