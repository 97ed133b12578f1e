#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Window: a real, resizable, high-DPI aware window. Offscreen: pixels in memory only, for
// headless runs (needs no display). Both draw through the same software rasteriser, so the
// same draw list gives the same pixels.
enum class RenderTarget { Window, Offscreen };

struct RenderDeviceDef {
    RenderTarget target = RenderTarget::Offscreen;
    int width = 540;   // window units (the drawable may have more pixels on a
    int height = 960;  // high-DPI screen) or, offscreen, pixels
    std::string title = "Stick Fling";
    bool isResizable = true;
    bool isVsync = true;                  // window only
    size_t spriteCacheBytes = 64u << 20;  // pixel memory of rasterised sprites kept
    size_t textCacheBytes = 16u << 20;    // pixel memory of rendered text kept
};

}  // namespace engine
