#pragma once
// A small offscreen frame where one world unit is one pixel and the world origin is the centre.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"

namespace engine {
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace rendertest {

using namespace engine;

constexpr Color kBackground{0, 0, 1, 1};
constexpr Color32 kBackground32{0, 0, 255, 255};

inline bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Empty when both frames are the same; else how many pixels differ and the first of them.
inline std::string Difference(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.width != b.width || a.height != b.height) return "sizes differ";
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            if (count++ == 0) {
                first << " first at (" << x << ", " << y << "): ";
                PrintTo(a.At(x, y), &first);
                first << " vs ";
                PrintTo(b.At(x, y), &first);
            }
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ," + first.str();
}

class RenderFrame : public ::testing::Test {
protected:
    static constexpr int kSize = 100;

    PixelBuffer Render(Color clear = kBackground) {
        device.BeginFrame(clear);
        device.Draw(list, camera);
        device.EndFrame();
        return device.ReadPixels();
    }

    RenderDevice device{RenderDeviceDef{.width = kSize, .height = kSize}};
    CameraView camera{
        .position = {}, .orthographicSize = kSize / 2.0f, .screenSize = {kSize, kSize}};
    DrawList list;
};

}  // namespace rendertest
