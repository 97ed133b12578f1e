#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Window: a real, resizable, high-DPI aware window. Offscreen: pixels in memory only, for
// headless runs (needs no display).
enum class RenderTarget { Window, Offscreen };

// Software: every frame is rasterised on the CPU, the reference whose pixels tests and
// screenshots rely on. Gpu: a window draws straight through an accelerated OpenGL / GLES2
// renderer; offscreen targets, and windows where no such driver exists, use Software.
enum class RenderBackend { Software, Gpu };

struct RenderDeviceDef {
    RenderTarget target = RenderTarget::Offscreen;
    RenderBackend backend = RenderBackend::Software;
    int width = 540;   // window units (the drawable may have more pixels on a
    int height = 960;  // high-DPI screen) or, offscreen, pixels
    std::string title = "Stick Fling";
    bool isResizable = true;
    bool isVsync = true;  // window only
    // Pixel memory of rasterised sprites kept past the frames that draw them (what a frame draws
    // is always kept); 0: two screens' worth, at least 16 MiB.
    size_t spriteCacheBytes = 0;
    size_t textCacheBytes = 16u << 20;  // pixel memory of rendered text kept
    int cacheIdleFrames = 120;          // drawn frames a texture is kept while unused
    // A window leaves undrawn a frame whose items all land on the pixels the shown one's did:
    // pixels of a screen this wide, so that on one twice as wide, motion slower than two pixels
    // a frame is drawn every other pixel rather than at every tick.
    int stillnessWidth = 540;
};

}  // namespace engine
