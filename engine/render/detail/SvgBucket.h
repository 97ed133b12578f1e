#pragma once
// SVG rasters are kept per bucket of scale, 8 buckets per doubling (about 9% apart), so a sprite
// that grows or shrinks slowly reuses one raster for many frames. A bucket holds the scales
// above the previous step up to its own.

#include <cmath>

namespace engine::detail {

constexpr int kSvgBucketsPerOctave = 8;
// Largest side of an SVG raster, pixels.
constexpr float kMaxSvgRasterSide = 4096.0f;

inline int SvgBucket(float scale) {
    return static_cast<int>(std::ceil(std::log2(scale) * kSvgBucketsPerOctave - 1e-3f));
}

inline float SvgBucketScale(int bucket) {
    return std::exp2(static_cast<float>(bucket) / kSvgBucketsPerOctave);
}

}  // namespace engine::detail
