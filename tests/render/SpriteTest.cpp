/*
 * Checks how sprites load from disk or from memory, and how a RenderDevice keeps their rasters
 * between frames. Tests write small SVG files into a temporary directory, load them, draw them
 * through the fixture's list and device, then read back pixels and the device's counters. The
 * counters add up over a test's frames, so each expected number depends on every draw before it,
 * and adding or reordering a draw shifts the later ones.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/detail/SvgBucket.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {

// 40 x 20 pixels at its own size: a red bar.
const char* const kBarSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>"
    "<rect width='40' height='20' fill='#ff0000'/></svg>";

// Looks for both placeholder colours, magenta and dark grey, in the half-open area from (x0, y0)
// up to but not including (x1, y1). The match is exact, with no tolerance, so a blended or tinted
// pixel does not count, and one colour alone is not enough.
bool HasPlaceholderPixels(const PixelBuffer& px, int x0, int y0, int x1, int y1) {
    bool hasMagenta = false;
    bool hasDark = false;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Color32 c = px.At(x, y);
            hasMagenta |= c == Color32{255, 0, 255, 255};
            hasDark |= c == Color32{40, 40, 40, 255};
        }
    }
    return hasMagenta && hasDark;
}

class SpriteCache : public RenderFrame {
protected:
    Sprite WriteSprite(const std::string& name, const std::string& content) {
        testsupport::WriteFile(dir / name, content);
        return Sprite::Load((dir / name).string());
    }

    // Draws the sprite in the world at `scale` times its size in pixels.
    void DrawAtScale(const Sprite& sprite, float scale, Vec2 position = {}) {
        // The list outlives a frame, so without clearing it the sprites of earlier calls would be
        // drawn again and counted again.
        list.Clear();
        list.Add(SpriteDraw{.sprite = sprite,
                            .transform = Affine2::FromTRS(position, 0, {scale, scale}),
                            .size = sprite.NativeSize()});
        // The returned pixels are dropped here; a test that wants them calls device.ReadPixels()
        // afterwards.
        Render();
    }

    testsupport::TempDir dir;
};

}  // namespace

TEST_F(SpriteCache, SvgLoadsAtItsOwnSize) {
    Sprite bar = WriteSprite("bar.svg", kBarSvg);
    EXPECT_TRUE(bar.IsValid());
    EXPECT_TRUE(bar.IsSvg());
    EXPECT_EQ(bar.NativeSize(), (Vec2{40, 20}));
    // Loading the same path a second time must give a sprite that compares equal to the first.
    EXPECT_EQ(Sprite::Load((dir / "bar.svg").string()), bar);
    DrawAtScale(bar, 1.0f);
    PixelBuffer px = device.ReadPixels();
    // The 40 x 20 bar is centred in the 100 x 100 frame, so it covers x from 30 to 70 and y from
    // 40 to 60. (31, 41) lies just inside its corner, and (28, 50) just past its left edge.
    EXPECT_EQ(px.At(50, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(px.At(31, 41), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(px.At(28, 50), kBackground32);
}

TEST_F(SpriteCache, SameSizeBucketReusesTheRaster) {
    Sprite bar = WriteSprite("bar.svg", kBarSvg);
    DrawAtScale(bar, 1.0f);
    DrawAtScale(bar, 1.0f);
    EXPECT_EQ(device.Stats().svgRasterisations, 1);
    EXPECT_EQ(device.Stats().spriteCacheHits, 1);

    DrawAtScale(bar, 1.05f);  // within the next bucket up, about 9% larger
    DrawAtScale(bar, 1.07f);
    EXPECT_EQ(device.Stats().svgRasterisations, 2);

    DrawAtScale(bar, 1.6f);
    EXPECT_EQ(device.Stats().svgRasterisations, 3);
    DrawAtScale(bar, 1.0f);
    // Going back to scale 1 finds the first raster still cached: the count stays at 3, and the
    // three entries are those for 1.0, for 1.05 with 1.07, and for 1.6.
    EXPECT_EQ(device.Stats().svgRasterisations, 3);
    EXPECT_EQ(device.Stats().spriteCacheEntries, 3u);
}

TEST_F(SpriteCache, BucketsRoundScalesUpByLessThanAStep) {
    for (float scale : {0.01f, 0.3f, 0.999f, 1.0f, 1.001f, 1.5f, 7.3f, 40.0f}) {
        SCOPED_TRACE(scale);
        float rounded = detail::SvgBucketScale(detail::SvgBucket(scale));
        // The factor 0.9999 leaves room for float rounding where a scale falls exactly on a
        // bucket. The upper bound is just above 2^(1/8), about 1.0905. For a scale of 1.5 the
        // bucket must lie between 1.49985 and 1.6359, so a raster is hardly ever enlarged and
        // never much too big.
        EXPECT_GE(rounded, scale * 0.9999f);
        EXPECT_LT(rounded, scale * 1.0906f);
    }
    EXPECT_EQ(detail::SvgBucket(1.0f), 0);
    EXPECT_EQ(detail::SvgBucket(2.0f), detail::kSvgBucketsPerOctave);
}

TEST_F(SpriteCache, OffscreenSpritesAreNotRasterised) {
    Sprite bar = WriteSprite("bar.svg", kBarSvg);
    // The frame shows 50 units to each side of the origin, so a 40-wide bar at x = 500 is wholly
    // outside it.
    DrawAtScale(bar, 1.0f, {500, 0});
    EXPECT_EQ(device.Stats().svgRasterisations, 0);
    EXPECT_EQ(device.Stats().culled, 1);
}

TEST_F(SpriteCache, CacheKeepsWithinItsMemoryLimit) {
    Sprite bar = WriteSprite("bar.svg", kBarSvg);
    // Rasters of 3200 to 12800 bytes, 38596 in all.
    device.SetSpriteCacheLimit(30000);
    for (float scale : {1.0f, 1.2f, 1.4f, 1.7f, 2.0f})
        DrawAtScale(bar, scale);
    RenderStats stats = device.Stats();
    // Dropping only the 3200-byte raster would still leave more than 30000 bytes, so at least two
    // must go.
    EXPECT_LE(stats.spriteCacheBytes, 30000u);
    EXPECT_GT(stats.spriteCacheEvictions, 0);
    // The latest one is still there; the first one was evicted and is rasterised again.
    DrawAtScale(bar, 2.0f);
    EXPECT_EQ(device.Stats().svgRasterisations, 5);
    DrawAtScale(bar, 1.0f);
    EXPECT_EQ(device.Stats().svgRasterisations, 6);
    EXPECT_EQ(device.ReadPixels().At(50, 50), (Color32{255, 0, 0, 255}));
}

// A frame whose pictures need more than the limit keeps them all: evicting one would only make
// it again on the next frame, every frame. A new picture drawn first in a frame makes no room
// from those the last frame drew and this one draws after it.
TEST_F(SpriteCache, AFrameOverTheLimitKeepsWhatItDraws) {
    // Three files with the same content count as three pictures, since rasters are kept per sprite
    // and not per content.
    Sprite bar = WriteSprite("bar.svg", kBarSvg);
    Sprite other = WriteSprite("other.svg", kBarSvg);
    Sprite first = WriteSprite("first.svg", kBarSvg);
    device.SetSpriteCacheLimit(4000);  // one 3200-byte raster fits, two do not
    auto frame = [&](std::initializer_list<Sprite> sprites) {
        list.Clear();
        float x = -30;
        for (const Sprite& s : sprites) {
            list.Add(SpriteDraw{.sprite = s,
                                .transform = Affine2::FromTRS({x, 0}, 0, {1, 1}),
                                .size = s.NativeSize()});
            x += 30;
        }
        Render();
    };
    for (int i = 0; i < 3; ++i)
        frame({bar, other});
    // Both rasters take 6400 bytes, over the limit of 4000, yet frames two and three make nothing
    // new.
    EXPECT_EQ(device.Stats().svgRasterisations, 2);
    for (int i = 0; i < 3; ++i)
        frame({first, bar, other});
    EXPECT_EQ(device.Stats().svgRasterisations, 3);
    // Later frames make room from what neither they nor the frame before drew.
    DrawAtScale(bar, 2.0f);
    // The first frame at scale 2 follows one that drew all three small rasters, so they are still
    // protected. Only the second may drop them. The 80 x 40 raster left over takes 12800 bytes,
    // itself above the limit, and stays because it is being drawn.
    DrawAtScale(bar, 2.0f);
    EXPECT_EQ(device.Stats().spriteCacheEntries, 1u);
}

// What a level left behind goes once frames have gone without it, far below the byte limit; what
// every frame draws stays.
TEST_F(SpriteCache, TexturesNoFrameDrawsForAWhileAreFreed) {
    // Uses a device of its own, because the fixture's is built without an idle limit set. The byte
    // limit is left alone, so only idleness can free anything here.
    RenderDevice window(RenderDeviceDef{.width = kSize, .height = kSize, .cacheIdleFrames = 3});
    Sprite bar = WriteSprite("bar.svg", kBarSvg);
    Sprite other = WriteSprite("other.svg", kBarSvg);
    auto frame = [&](std::initializer_list<Sprite> sprites) {
        list.Clear();
        for (const Sprite& s : sprites)
            list.Add(SpriteDraw{.sprite = s, .size = s.NativeSize()});
        window.BeginFrame();
        window.Draw(list, camera);
        window.EndFrame();
    };
    frame({bar, other});
    EXPECT_EQ(window.Stats().spriteCacheEntries, 2u);
    for (int i = 0; i < 3; ++i)
        frame({bar});
    // The other sprite has now been missing for exactly three frames, which is still allowed; the
    // fourth frame without it, just below, frees it.
    EXPECT_EQ(window.Stats().spriteCacheEntries, 2u);
    frame({bar});
    EXPECT_EQ(window.Stats().spriteCacheEntries, 1u);
    // Counts only what the latest frame drew, the single bar of 3200 bytes.
    EXPECT_EQ(window.Stats().spriteFrameBytes, 40u * 20u * 4u);
    EXPECT_EQ(window.Stats().svgRasterisations, 2);
    frame({bar, other});
    EXPECT_EQ(window.Stats().svgRasterisations, 3);
}

TEST_F(SpriteCache, BadFilesLogOnceAndDrawThePlaceholder) {
    struct Case {
        const char* name;
        const char* content;  // null: no file
        const char* logged;
    };
    const Case cases[] = {
        {"missing.svg", nullptr, "could not be read"},
        {"broken.svg", "<svg this is not an image", "is not a valid SVG image"},
        {"sizeless.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>",
         "is not a valid SVG image"},
        {"empty.svg", "", "is empty"},
        {"noise.png", "not a png at all", "is not a valid image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the counts apart, so the 1 expected below covers both
        // loads of this file and, after the draw, the rendering too.
        LogCapture log;
        std::string file = (dir / c.name).string();
        if (c.content != nullptr) testsupport::WriteFile(file, c.content);
        Sprite sprite = Sprite::Load(file);
        Sprite again = Sprite::Load(file);
        EXPECT_FALSE(sprite.IsValid());
        // A sprite that failed to load is neither valid nor empty. The difference matters when
        // drawing: an empty one gives a plain coloured quad, a failed one the placeholder.
        EXPECT_FALSE(sprite.IsEmpty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));

        list.Clear();
        list.Add(SpriteDraw{.sprite = sprite, .size = {40, 40}});
        PixelBuffer px = Render();
        EXPECT_TRUE(HasPlaceholderPixels(px, 30, 30, 70, 70));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

TEST_F(SpriteCache, EmptySpriteDrawsASolidQuad) {
    list.Add(SpriteDraw{.size = {10, 10}, .color = {0, 1, 0, 1}});
    EXPECT_EQ(Render().At(50, 50), (Color32{0, 255, 0, 255}));
}

TEST_F(SpriteCache, UpdatedPixelsShowOnTheNextDraw) {
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);  // white
    Sprite frame = Sprite::FromPixels("video", 4, 4, pixels.data());
    list.Add(SpriteDraw{.sprite = frame, .size = {20, 20}});
    EXPECT_EQ(Render().At(50, 50), (Color32{255, 255, 255, 255}));
    for (size_t i = 0; i < pixels.size(); i += 4)
        pixels[i + 1] = 0;  // magenta
    // The list is not rebuilt after this, so the item added before the update must pick up the new
    // pixels. The single cache miss shows that the second draw still finds the sprite's entry and
    // does not add another.
    frame.UpdatePixels(pixels.data());
    EXPECT_EQ(Render().At(50, 50), (Color32{255, 0, 255, 255}));
    EXPECT_EQ(device.Stats().spriteCacheMisses, 1);
}
