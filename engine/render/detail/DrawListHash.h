#pragma once
// A cheap fingerprint of what a frame draws, so that a window can leave a frame that would come
// out the same as the one it shows undrawn: positions at whole-pixel precision, colours at 8-bit
// levels. Every field of the draw items that changes their pixels feeds it: a field added to an
// item must be added in DrawListHash.cpp too.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/detail/DrawListData.h"

namespace engine::detail {

class FrameHash {
public:
    // Positions are taken in steps of `pixelStep` pixels.
    explicit FrameHash(float pixelStep = 1.0f) : step(pixelStep) {}
    void Add(const DrawListData& list, const CameraView& camera);
    void Add(Color clear, int width, int height);
    uint64_t Value() const { return value; }
    float Step() const { return step; }

    void Mix(uint64_t v) { value ^= v + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2); }

private:
    uint64_t value = 0xcbf29ce484222325ull;
    float step = 1.0f;
};

}  // namespace engine::detail
