#pragma once
// One pixel as stored on screen: 8-bit red, green, blue and alpha.

#include <cstdint>

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
