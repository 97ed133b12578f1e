// The window's GPU backend against the software reference: the same draw lists must give the
// same pictures, near enough that a player sees no difference. The GPU side runs on whatever
// OpenGL the machine has, through SDL's offscreen EGL driver so that no display is needed (Mesa's
// software OpenGL on CI).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;

Affine2 At(Vec2 p, float degrees = 0, Vec2 scale = {1, 1}) {
    return Affine2::FromTRS(p, degrees, scale);
}

Sprite Asset(const std::string& name) {
    return Sprite::Load((testsupport::SourceDir() / "assets/Sprites/UI" / name).string());
}

// A soft diagonal ramp with a hard-edged square in it, so sampling and orientation both show.
Sprite Ramp() {
    constexpr int kSide = 32;
    std::vector<uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &rgba[(y * kSide + x) * 4];
            bool isSquare = x < 12 && y < 12;
            p[0] = isSquare ? 255 : static_cast<uint8_t>(x * 8);
            p[1] = isSquare ? 255 : static_cast<uint8_t>(y * 8);
            p[2] = isSquare ? 0 : 128;
            p[3] = static_cast<uint8_t>(isSquare ? 255 : 128 + x * 4);
        }
    }
    return Sprite::FromPixels("ramp", kSide, kSide, rgba.data());
}

struct Scene {
    const char* name;
    std::function<void(DrawList&)> build;
};

void Sprites(DrawList& list) {
    Sprite button = Asset("BtnHint.svg");
    list.Add(SpriteDraw{.sprite = button, .transform = At({-60, 90}), .size = {80, 80}});
    list.Add(SpriteDraw{.sprite = button, .transform = At({50, 90}, 30), .size = {80, 80}});
    list.Add(SpriteDraw{.sprite = button,
                        .transform = At({-60, 0}, 0, {-1, 1}),
                        .size = {80, 80},
                        .color = {1, 1, 1, 0.5f}});
    list.Add(SpriteDraw{.sprite = button,
                        .transform = At({50, 0}, -20, {1, -1}),
                        .size = {90, 70},
                        .color = {1, 0.5f, 0.5f, 0.8f}});
    list.Add(SpriteDraw{.sprite = Ramp(), .transform = At({-60, -100}), .size = {64, 64}});
    list.Add(SpriteDraw{.sprite = Ramp(), .transform = At({50, -100}, 45), .size = {70, 70}});
    list.Add(SpriteDraw{.transform = At({0, -150}, 10), .size = {200, 6}, .color = {0, 1, 0, 1}});
}

void Lines(DrawList& list) {
    const Vec2 zigzag[] = {{-100, 120}, {-40, 60}, {20, 130}, {100, 50}};
    list.Add(LineDraw{.points = zigzag, .width = 14, .color = {1, 1, 0, 1}, .cap = LineCap::Round});
    const Vec2 wave[] = {{-110, -10}, {-60, 20}, {0, -20}, {60, 25}, {110, -5}};
    list.Add(LineDraw{.points = wave,
                      .width = 4,
                      .endWidth = 18,
                      .color = {1, 0, 0, 1},
                      .endColor = Color{0, 1, 1, 0.6f},
                      .join = LineJoin::Miter});
    const Vec2 box[] = {{-70, -140}, {70, -140}, {70, -60}, {-70, -60}};
    list.Add(LineDraw{.points = box,
                      .width = 8,
                      .color = {1, 1, 1, 0.7f},
                      .join = LineJoin::Bevel,
                      .isLoop = true});
}

// Many small fading circles and sprites, as an emitter draws them.
void Particles(DrawList& list) {
    Sprite star = Asset("Badge.svg");
    for (int i = 0; i < 120; ++i) {
        float a = static_cast<float>(i) * 0.61f;
        float r = 20.0f + static_cast<float>(i);
        Vec2 p{std::cos(a) * r * 0.8f, std::sin(a) * r};
        float alpha = 1.0f - static_cast<float>(i) / 140.0f;
        if (i % 3 == 0) {
            list.Add(SpriteDraw{.sprite = star,
                                .transform = At(p, static_cast<float>(i * 17)),
                                .size = {14, 14},
                                .color = {1, 0.9f, 0.3f, alpha}});
        } else {
            list.Add(
                ShapeDraw::Circle(p, 3.0f + static_cast<float>(i % 5), {0.3f, 0.8f, 1, alpha}));
        }
    }
}

void Text(DrawList& list) {
    list.Add(TextDraw{.text = "Level 40", .size = 40, .transform = At({0, 110}), .color = kWhite});
    list.Add(TextDraw{.text = "Stick Fling",
                      .size = 30,
                      .transform = At({0, 40}, 12),
                      .color = {1, 0.8f, 0.2f, 1},
                      .outlineWidth = 3,
                      .outlineColor = {0.2f, 0.1f, 0, 1}});
    list.Add(TextDraw{.text = "Fling the stick man through the door to win the level",
                      .size = 18,
                      .transform = At({10, 200}),
                      .pivot = {0, 0},
                      .align = TextAlign::Left,
                      .wrapWidth = 200,
                      .color = {1, 1, 1, 0.8f},
                      .space = DrawSpace::Screen});
}

// A scroll view's mask: items cut at a clip rectangle, some wholly outside it.
void Masks(DrawList& list) {
    int clip = list.AddClipRect({40, 60, 160, 150});
    Sprite button = Asset("BtnHome.svg");
    for (int i = 0; i < 5; ++i) {
        float y = 130.0f - static_cast<float>(i) * 60.0f;
        list.Add(SpriteDraw{
            .sprite = button, .transform = At({-20, y}), .size = {70, 70}, .clip = clip});
        list.Add(TextDraw{.text = "Item " + std::to_string(i),
                          .size = 20,
                          .transform = At({50, y}),
                          .clip = clip});
    }
    list.Add(ShapeDraw{.size = {240, 4}, .color = {1, 0, 0, 1}, .clip = clip});
}

// A popup: a dimmed screen, a rounded panel, a radial fill as a mesh and buttons.
void Ui(DrawList& list) {
    list.Add(ShapeDraw{.size = {kWidth, kHeight}, .color = {0, 0, 0, 0.5f}});
    list.Add(ShapeDraw{.kind = ShapeKind::RoundedRect,
                       .size = {200, 240},
                       .cornerRadius = 24,
                       .color = {0.95f, 0.9f, 0.8f, 1}});
    std::vector<MeshVertex> fan{{.position = {0, 40}, .uv = {0.5f, 0.5f}}};
    std::vector<uint16_t> indices;
    for (int i = 0; i <= 24; ++i) {
        float a = static_cast<float>(i) / 24.0f * 4.4f;
        Vec2 d{std::sin(a), std::cos(a)};
        fan.push_back({.position = Vec2{0, 40} + d * 50.0f,
                       .uv = Vec2{0.5f, 0.5f} + Vec2{d.x, -d.y} * 0.5f,
                       .color = {1, 1, 1, 0.9f}});
        if (i > 0)
            indices.insert(indices.end(),
                           {0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1)});
    }
    list.Add(MeshDraw{.sprite = Asset("Badge.svg"), .vertices = fan, .indices = indices});
    list.Add(
        SpriteDraw{.sprite = Asset("BtnClose.svg"), .transform = At({85, 105}), .size = {40, 40}});
    list.Add(SpriteDraw{
        .sprite = Asset("ButtonWide.svg"), .transform = At({0, -70}), .size = {120, 50}});
    list.Add(TextDraw{.text = "Well done!",
                      .size = 26,
                      .transform = At({0, 95}),
                      .color = {0.3f, 0.2f, 0.1f, 1}});
}

int ChannelGap(Color32 p, Color32 q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
}

// How far two frames are apart: the mean channel difference, and the share of pixels that no
// pixel of the other frame within one pixel comes close to. The backends may place a rotated
// edge a pixel apart; a wrong colour, a missed mirror or a lost fade is far on every side.
struct Gap {
    double mean = 0;
    double farShare = 0;
    std::string worst;
};

Gap Compare(const PixelBuffer& a, const PixelBuffer& b) {
    constexpr int kFar = 48;
    Gap gap;
    int worst = -1;
    long far = 0;
    double sum = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            Color32 p = a.At(x, y);
            Color32 q = b.At(x, y);
            sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0;
            int nearest = ChannelGap(p, q);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx;
                    int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= b.width || ny >= b.height) continue;
                    nearest = std::min(nearest, ChannelGap(p, b.At(nx, ny)));
                }
            }
            far += nearest > kFar ? 1 : 0;
            if (nearest > worst) {
                worst = nearest;
                std::ostringstream s;
                s << "(" << x << ", " << y << "): " << ::testing::PrintToString(p) << " vs "
                  << ::testing::PrintToString(q);
                gap.worst = s.str();
            }
        }
    }
    double n = static_cast<double>(a.width) * a.height;
    gap.mean = sum / n;
    gap.farShare = static_cast<double>(far) / n;
    return gap;
}

class GpuMatch : public ::testing::Test {
protected:
    // Tests otherwise run on SDL's dummy video driver, which has no OpenGL.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // Null when the machine has no accelerated OpenGL.
    static std::unique_ptr<RenderDevice> GpuWindow() {
        auto gpu = std::make_unique<RenderDevice>(RenderDeviceDef{.target = RenderTarget::Window,
                                                                  .backend = RenderBackend::Gpu,
                                                                  .width = kWidth,
                                                                  .height = kHeight,
                                                                  .isResizable = false,
                                                                  .isVsync = false});
        return gpu->IsGpu() ? std::move(gpu) : nullptr;
    }

    PixelBuffer Render(RenderDevice& device, const DrawList& list) {
        device.CaptureNextFrame();
        device.BeginFrame(kBackground);
        device.Draw(list, camera);
        device.EndFrame();
        return device.ReadPixels();
    }

    CameraView camera{
        .position = {}, .orthographicSize = kHeight / 2.0f, .screenSize = {kWidth, kHeight}};
};

}  // namespace

TEST_F(GpuMatch, EverySceneLooksTheSameOnBothBackends) {
    std::unique_ptr<RenderDevice> window = GpuWindow();
    if (!window) GTEST_SKIP() << "no accelerated OpenGL renderer on this machine";
    RenderDevice& gpu = *window;
    ASSERT_EQ(gpu.Width(), kWidth);
    ASSERT_EQ(gpu.Height(), kHeight);
    RenderDevice software(RenderDeviceDef{.width = kWidth, .height = kHeight});

    const Scene scenes[] = {{"sprites rotated, mirrored and faded", Sprites},
                            {"lines", Lines},
                            {"particles", Particles},
                            {"text", Text},
                            {"masks", Masks},
                            {"ui", Ui}};
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        DrawList list;
        scene.build(list);
        PixelBuffer reference = Render(software, list);
        PixelBuffer drawn = Render(gpu, list);
        ASSERT_EQ(drawn.width, kWidth);
        ASSERT_EQ(drawn.height, kHeight);
        // Both are pictures of the scene at all, not two blank frames.
        ASSERT_GT(Compare(reference, Render(software, DrawList{})).farShare, 0.01);
        Gap gap = Compare(reference, drawn);
        EXPECT_LT(gap.mean, 2.0) << "worst at " << gap.worst;
        EXPECT_LT(gap.farShare, 0.005) << "worst at " << gap.worst;
    }
}

// Shapes, lines and text all draw from the glyph texture, so a run of them is one call; a sprite
// between them splits the run where it lies in the drawing order, and nowhere else.
TEST_F(GpuMatch, ItemsOnOneTextureGoOutAsOneCall) {
    std::unique_ptr<RenderDevice> gpu = GpuWindow();
    if (!gpu) GTEST_SKIP() << "no accelerated OpenGL renderer on this machine";
    DrawList list;
    Lines(list);
    Text(list);
    list.Add(ShapeDraw::Circle({0, 0}, 20, kWhite));
    auto callsToDraw = [&] {
        Render(*gpu, list);  // the first sight of the glyphs puts them in the texture
        gpu->ResetStats();
        Render(*gpu, list);
        return gpu->Stats().drawCalls;
    };
    EXPECT_EQ(callsToDraw(), 1);
    list.Add(SpriteDraw{.sprite = Ramp(), .transform = At({0, -100}), .size = {40, 40}});
    Lines(list);
    EXPECT_EQ(callsToDraw(), 3);
}

// A sprite whose size changes every frame (a zoom) draws from the raster it has, scaled, and is
// rasterised anew only once it has held a size for a few frames, until which the window keeps
// redrawing it; two copies drawn at two sizes each get their own at once.
TEST_F(GpuMatch, AZoomingSpriteIsRasterisedOnceItSettles) {
    std::unique_ptr<RenderDevice> gpu = GpuWindow();
    if (!gpu) GTEST_SKIP() << "no accelerated OpenGL renderer on this machine";
    Sprite button = Asset("BtnHint.svg");
    auto frame = [&](std::initializer_list<float> sides) {
        DrawList list;
        float x = -50;
        for (float side : sides) {
            list.Add(SpriteDraw{.sprite = button, .transform = At({x, 0}), .size = {side, side}});
            x += 100;
        }
        gpu->BeginFrame(kBackground);
        gpu->Draw(list, camera);
        return gpu->EndFrame();
    };
    auto rasters = [&] { return gpu->Stats().svgRasterisations; };
    frame({60});
    for (float side : {70.0f, 80.0f, 95.0f})
        frame({side});
    EXPECT_EQ(rasters(), 1);
    int redrawn = 0;
    constexpr int kHeldFrames = 16;
    for (int i = 0; i < kHeldFrames; ++i)
        redrawn += frame({95}) ? 1 : 0;
    EXPECT_EQ(rasters(), 2);
    EXPECT_LT(redrawn, kHeldFrames);
    EXPECT_FALSE(frame({95}));
    frame({40, 120});
    frame({40, 120});
    EXPECT_EQ(rasters(), 4);
}

// A picture many times the screen's size (a backdrop under a zoom) is rasterised only where it
// shows, and looks as the whole raster would; a small move draws from the same raster, a move
// past its margin rasterises the new part.
TEST_F(GpuMatch, APictureLargerThanTheScreenIsRasterisedWhereItShows) {
    std::unique_ptr<RenderDevice> window = GpuWindow();
    if (!window) GTEST_SKIP() << "no accelerated OpenGL renderer on this machine";
    RenderDevice& gpu = *window;
    RenderDevice software(RenderDeviceDef{.width = kWidth, .height = kHeight});
    Sprite backdrop =
        Sprite::Load((testsupport::SourceDir() / "assets/Sprites/Levels/bg_meadow.svg").string());
    ASSERT_TRUE(backdrop.IsSvg());
    const Vec2 size = backdrop.NativeSize() * (3.0f * kHeight / backdrop.NativeSize().y);
    auto at = [&](Vec2 p, float degrees) {
        DrawList list;
        list.Add(SpriteDraw{.sprite = backdrop, .transform = At(p, degrees), .size = size});
        return list;
    };
    const size_t wholeBytes = static_cast<size_t>(size.x * size.y * 4);
    for (float degrees : {0.0f, 15.0f}) {
        SCOPED_TRACE(degrees);
        DrawList list = at({-100, 200}, degrees);
        Gap gap = Compare(Render(software, list), Render(gpu, list));
        EXPECT_LT(gap.mean, 2.0) << "worst at " << gap.worst;
        EXPECT_LT(gap.farShare, 0.005) << "worst at " << gap.worst;
        EXPECT_LT(gpu.Stats().spriteFrameBytes, wholeBytes / 2);
    }
    const int64_t rasters = gpu.Stats().svgRasterisations;
    Render(gpu, at({-90, 190}, 15));
    EXPECT_EQ(gpu.Stats().svgRasterisations, rasters);
    Render(gpu, at({100, 200}, 15));
    EXPECT_EQ(gpu.Stats().svgRasterisations, rasters + 1);

    // Two copies showing different parts: one keeps its part, the other is drawn whole, and
    // neither is rasterised again frame after frame.
    DrawList both = at({-300, 0}, 0);
    both.Add(SpriteDraw{.sprite = backdrop, .transform = At({300, 0}), .size = size});
    Render(gpu, both);
    const int64_t settled = gpu.Stats().svgRasterisations;
    for (int i = 0; i < 3; ++i)
        Render(gpu, both);
    EXPECT_EQ(gpu.Stats().svgRasterisations, settled);
    Gap gap = Compare(Render(software, both), Render(gpu, both));
    EXPECT_LT(gap.mean, 2.0) << "worst at " << gap.worst;
}

// A title that pops (its scale growing every frame) lays its glyphs out at a few sizes, not one
// per frame, and sharp at the size it settles at: the last frame matches the same text drawn
// still.
TEST_F(GpuMatch, APoppingTextLaysOutAFewSizesAndSettlesSharp) {
    std::unique_ptr<RenderDevice> window = GpuWindow();
    if (!window) GTEST_SKIP() << "no accelerated OpenGL renderer on this machine";
    RenderDevice& gpu = *window;
    auto title = [](float scale) {
        DrawList list;
        list.Add(TextDraw{.text = "Level Complete",
                          .size = 30,
                          .transform = At({0, 0}, 0, {scale, scale}),
                          .color = kWhite,
                          .outlineWidth = 2,
                          .outlineColor = {0, 0, 0, 1}});
        return list;
    };
    constexpr int kPopFrames = 30;
    for (int i = 1; i <= kPopFrames; ++i) {
        float t = static_cast<float>(i) / kPopFrames;
        Render(gpu, title(1.0f - std::pow(1.0f - t, 3.0f)));
    }
    EXPECT_LE(gpu.Stats().textRenders, 8);
    PixelBuffer settled;
    for (int i = 0; i < 8; ++i)
        settled = Render(gpu, title(1.0f));
    RenderDevice still(RenderDeviceDef{.width = kWidth, .height = kHeight});
    Gap gap = Compare(Render(still, title(1.0f)), settled);
    EXPECT_LT(gap.mean, 2.0) << "worst at " << gap.worst;
    EXPECT_LT(gap.farShare, 0.005) << "worst at " << gap.worst;
}

// Glyphs at ever new sizes fill the atlas: it grows to its largest, then starts over, and text
// still comes out as the reference draws it.
TEST_F(GpuMatch, AFullGlyphAtlasGrowsThenStartsOver) {
    std::unique_ptr<RenderDevice> window = GpuWindow();
    if (!window) GTEST_SKIP() << "no accelerated OpenGL renderer on this machine";
    RenderDevice& gpu = *window;
    constexpr size_t kLargestBytes = 2048u * 2048u * 4u;
    std::vector<size_t> sizesSeen;
    // Each frame's glyphs cover nearly two of the first size's: a few frames fill every size.
    for (int i = 0; i < 10; ++i) {
        DrawList list;
        // A new text each frame, so no earlier size stands in for it.
        list.Add(TextDraw{.text = "QWERTYUIOPASDFGHJKLZXCVBNM" + std::to_string(i),
                          .size = 200.0f + static_cast<float>(i) * 4.0f,
                          .transform = At({0, 0}),
                          .color = kWhite,
                          .outlineWidth = 4});
        Render(gpu, list);
        size_t bytes = gpu.Stats().textCacheBytes;
        if (sizesSeen.empty() || sizesSeen.back() != bytes) sizesSeen.push_back(bytes);
    }
    ASSERT_GE(sizesSeen.size(), 2u);
    EXPECT_TRUE(std::is_sorted(sizesSeen.begin(), sizesSeen.end()));
    EXPECT_EQ(sizesSeen.back(), kLargestBytes);
    RenderDevice software(RenderDeviceDef{.width = kWidth, .height = kHeight});
    DrawList list;
    Text(list);
    Gap gap = Compare(Render(software, list), Render(gpu, list));
    EXPECT_LT(gap.mean, 2.0) << "worst at " << gap.worst;
    EXPECT_LT(gap.farShare, 0.005) << "worst at " << gap.worst;
    EXPECT_EQ(gpu.Stats().textCacheBytes, kLargestBytes);
}

// A window leaves undrawn a frame whose items land where the shown one's did, in steps of
// pixels that grow with the screen: on a screen twice the reference width a move under a
// pixel and a half is not drawn, on the reference screen it is.
TEST_F(GpuMatch, StillnessIsJudgedInStepsThatGrowWithTheScreen) {
    struct Case {
        int width;
        bool isSmallMoveDrawn;
    };
    for (Case c : {Case{540, true}, Case{1080, false}}) {
        SCOPED_TRACE(c.width);
        RenderDevice gpu(RenderDeviceDef{.target = RenderTarget::Window,
                                         .backend = RenderBackend::Gpu,
                                         .width = c.width,
                                         .height = c.width,
                                         .isResizable = false,
                                         .isVsync = false});
        if (!gpu.IsGpu()) GTEST_SKIP() << "no accelerated OpenGL renderer on this machine";
        auto frameAt = [&](float x) {
            DrawList list;
            list.Add(ShapeDraw{.transform = At({x, 0}), .size = {40, 40}, .color = kWhite});
            gpu.BeginFrame(kBackground);
            gpu.Draw(list);
            return gpu.EndFrame();
        };
        EXPECT_TRUE(frameAt(10.0f));
        EXPECT_FALSE(frameAt(10.0f));
        EXPECT_EQ(frameAt(10.8f), c.isSmallMoveDrawn);
        EXPECT_TRUE(frameAt(14.0f));
    }
}
