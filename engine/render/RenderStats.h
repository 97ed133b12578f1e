#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Counters since the device was made (or ResetStats), for tests, benchmarks and the debug view.
struct RenderStats {
    int64_t frames = 0;
    int64_t unchangedFrames = 0;  // window frames the same as the one shown, so not redrawn
    int64_t items = 0;            // draw list items seen
    int64_t culled = 0;           // items entirely off screen, skipped
    int64_t drawCalls = 0;        // calls into the rasteriser
    int64_t triangles = 0;
    int64_t svgRasterisations = 0;
    int64_t spriteCacheHits = 0;
    int64_t spriteCacheMisses = 0;
    int64_t spriteCacheEvictions = 0;
    size_t spriteCacheBytes = 0;    // now
    size_t spriteCacheEntries = 0;  // now
    size_t spriteFrameBytes = 0;    // of those, the textures the last frame drew
    size_t textCacheBytes = 0;      // now
    int64_t textRenders = 0;
    int64_t textCacheHits = 0;
};

}  // namespace engine
