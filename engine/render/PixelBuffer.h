#pragma once
// A copy of a frame's pixels, rows top to bottom, 4 bytes per pixel in R, G, B, A order.

#include <cstdint>
#include <vector>

#include "engine/render/Color32.h"

namespace engine {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Outside the buffer: transparent black.
    Color32 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace engine
