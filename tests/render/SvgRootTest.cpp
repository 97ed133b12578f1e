/*
 * Checks what size is read from an SVG's root tag, how a sprite loaded from an SVG file bounds
 * that size, and how a part of a picture is cut out as an SVG text of its own. The size cases send
 * attribute strings through one parameterised test, while the load tests write a file into a
 * temporary directory and look at the sprite's native size. The cutting tests draw the whole
 * picture and the cut text with SDL_image through Raster, then compare them pixel by pixel with
 * Gap.
 */
#include "engine/render/detail/SvgRoot.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/detail/SvgBucket.h"
#include "tests/support/TestSupport.h"

using engine::Rect;
using engine::Vec2;
using engine::detail::DeclaredSvgSize;
using engine::detail::SvgPartText;

namespace {

// An empty size means the root must yield no size at all, which is not the same as a size of zero.
struct SizeCase {
    const char* root;  // the root tag's attributes
    std::optional<Vec2> size;
};

class DeclaredSize : public ::testing::TestWithParam<SizeCase> {};

// The attributes sit between an XML prolog and a child rect, so the reader has to pass over the
// prolog and must not take the rect's width, height or stroke-width for the root's.
TEST_P(DeclaredSize, ReadsTheRootTagAsTheRasteriserDoes) {
    const std::string svg = std::string("<?xml version='1.0'?>\n<svg ") + GetParam().root +
                            "><rect width='4' height='4' stroke-width='900'/></svg>";
    std::optional<Vec2> size = DeclaredSvgSize(svg);
    // A mismatch ends the test here, so below both optionals hold a value whenever size does.
    ASSERT_EQ(size.has_value(), GetParam().size.has_value()) << GetParam().root;
    if (size) {
        EXPECT_NEAR(size->x, GetParam().size->x, 1e-3f) << GetParam().root;
        EXPECT_NEAR(size->y, GetParam().size->y, 1e-3f) << GetParam().root;
    }
}

// Units resolve at 96 pixels an inch: 72pt is 72 / 72 * 96 = 96, and 10mm is 10 / 25.4 * 96 =
// 37.795. A side the root leaves out takes the viewBox's length as it stands, not its ratio: width
// 50 over a 100 x 30 box gives 50 x 30, not 50 x 15. 1e39 is past the largest float, about 3.4e38,
// so it counts as no number.
INSTANTIATE_TEST_SUITE_P(
    Roots, DeclaredSize,
    ::testing::Values(SizeCase{"width='40' height='20' viewBox='0 0 80 40'", Vec2{40, 20}},
                      SizeCase{"width=\"12.5px\" height=\"3px\"", Vec2{12.5f, 3}},
                      SizeCase{"viewBox='0,0,64,32'", Vec2{64, 32}},
                      SizeCase{"width='1in' height='72pt'", Vec2{96, 96}},
                      SizeCase{"width='10mm' height='1cm'", Vec2{37.795f, 37.795f}},
                      SizeCase{"width='50' viewBox='0 0 100 30'", Vec2{50, 30}},
                      SizeCase{"stroke-width='7' viewBox='0 0 9 9'", Vec2{9, 9}},
                      SizeCase{"width='30000' height='30000'", Vec2{30000, 30000}},
                      SizeCase{"width='100%' height='100%'", std::nullopt},
                      SizeCase{"width='-4' height='4'", std::nullopt},
                      SizeCase{"width='nan' height='4'", std::nullopt},
                      SizeCase{"width='1e39' height='4'", std::nullopt},
                      SizeCase{"viewBox='0 0 0 10'", std::nullopt},
                      SizeCase{"width='4' height=", std::nullopt}, SizeCase{"", std::nullopt}));

// A file that declares a huge size loads with its longer side capped, and drawing it later
// rasterises at most that: its load never allocates the raster it declares.
TEST(SvgLoad, HugeDeclaredSizeIsCappedWithALine) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "huge.svg",
                           "<svg xmlns='http://www.w3.org/2000/svg' width='30000' "
                           "height='15000'><rect width='30000' height='15000' fill='red'/></svg>");
    engine::LogCapture log;
    engine::Sprite sprite = engine::Sprite::Load((dir / "huge.svg").string());
    EXPECT_TRUE(sprite.IsSvg());
    // Both sides shrink by one factor: the width meets the cap, and the height, declared as half
    // the width, ends at half the cap.
    EXPECT_FLOAT_EQ(sprite.NativeSize().x, engine::detail::kMaxSvgRasterSide);
    EXPECT_FLOAT_EQ(sprite.NativeSize().y, engine::detail::kMaxSvgRasterSide / 2);
    EXPECT_TRUE(log.ContainsText("huge.svg declares 30000x15000 pixels"));
}

// With no width, height or viewBox the size has to come from what is drawn. The 90000 x 45000 rect
// must keep its 2:1 shape while its longer side stays within 256, and the tolerance leaves room
// for rounding to whole pixels.
TEST(SvgLoad, UndeclaredSizeIsMeasuredInABoundedRaster) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "free.svg",
                           "<svg xmlns='http://www.w3.org/2000/svg'>"
                           "<rect x='0' y='0' width='90000' height='45000' fill='red'/></svg>");
    engine::Sprite sprite = engine::Sprite::Load((dir / "free.svg").string());
    EXPECT_TRUE(sprite.IsSvg());
    EXPECT_LE(std::max(sprite.NativeSize().x, sprite.NativeSize().y), 256.0f);
    EXPECT_NEAR(sprite.NativeSize().x / sprite.NativeSize().y, 2.0f, 0.05f);
}

// Pixels of an SVG rasterised at width x height, or empty when it does not rasterise.
std::vector<uint32_t> Raster(const std::string& svg, int width, int height) {
    // The stream reads straight from the string's buffer without a copy, and the sized loader
    // leaves it open, so it is closed here on success and failure alike.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (loaded == nullptr) return {};
    // One fixed 32-bit layout lets pixels of two rasters be compared as plain numbers.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::vector<uint32_t> pixels;
    // SDL_image fits the picture into the box at its own ratio, so a picture of another shape
    // comes out smaller on one side. That counts as not rasterised and returns empty.
    if (surface != nullptr && surface->w == width && surface->h == height) {
        for (int y = 0; y < height; ++y) {
            // The pitch is in bytes and may exceed width * 4, so rows are found by byte offset and
            // copied one at a time without their padding.
            auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            pixels.insert(pixels.end(), row, row + width);
        }
    }
    SDL_FreeSurface(surface);
    return pixels;
}

// The largest difference in a single 8-bit channel, alpha included, not a sum: 0xFF102030 against
// 0xFF142030 gives 4.
int Gap(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                         static_cast<int>((b >> shift) & 0xFF)));
    return worst;
}

// The raster must have the shape of the size the root declares, or Raster returns nothing: 80 x 40
// goes with 320 x 160.
struct PartCase {
    const char* root;
    int width, height;  // of the whole raster
};

class PartOfPicture : public ::testing::TestWithParam<PartCase> {};

// A part rasterised on its own has the pixels the whole raster has there: slanted edges, a
// stroke and a gradient cross the cut, and the root's other attributes stay.
TEST_P(PartOfPicture, RasterisesAsTheWholeDoesThere) {
    const std::string svg =
        std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + GetParam().root +
        "><defs><linearGradient id='g'><stop offset='0' stop-color='#204080'/>"
        "<stop offset='1' stop-color='#f0c020'/></linearGradient></defs>"
        "<rect x='-20' y='-20' width='200' height='100' fill='url(#g)'/>"
        "<path d='M 5 35 L 30 3 L 77 30 Z' fill='#c03020' stroke='#101010' stroke-width='3'/>"
        "</svg>";
    const int w = GetParam().width;
    const int h = GetParam().height;
    std::vector<uint32_t> whole = Raster(svg, w, h);
    ASSERT_EQ(whole.size(), static_cast<size_t>(w * h));
    // For 320 x 160 this is a 160 x 80 part at (120, 40). The divisions come out whole for the
    // listed sizes, so the fractions in part fall on pixel edges and both rasters sample the same
    // grid.
    const int x0 = w * 3 / 8, y0 = h / 4, pw = w / 2, ph = h / 2;
    const Rect part{static_cast<float>(x0) / w, static_cast<float>(y0) / h,
                    static_cast<float>(pw) / w, static_cast<float>(ph) / h};
    std::optional<std::string> cut = SvgPartText(svg, part, pw, ph);
    ASSERT_TRUE(cut.has_value());
    EXPECT_NE(cut->find("xmlns="), std::string::npos);
    std::vector<uint32_t> shown = Raster(*cut, pw, ph);
    ASSERT_EQ(shown.size(), static_cast<size_t>(pw * ph));
    int worst = 0;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            worst = std::max(worst, Gap(shown[y * pw + x], whole[(y0 + y) * w + x0 + x]));
    EXPECT_LE(worst, 16);  // an edge pixel's coverage a few per cent apart
}

// Beyond the plain root, these cover a box that does not start at zero, a size half its box, and a
// box stretched to twice its height.
INSTANTIATE_TEST_SUITE_P(
    Roots, PartOfPicture,
    ::testing::Values(PartCase{"width='80' height='40' viewBox='0 0 80 40'", 320, 160},
                      PartCase{"viewBox='-10 5 80 40' stroke-width='2'", 240, 120},
                      PartCase{"width='40' height='20' viewBox='0 0 80 40'", 400, 200},
                      PartCase{"width='80' height='80' viewBox='0 0 80 40' "
                               "preserveAspectRatio='none'",
                               160, 160}));

// A root that does not map its box straight onto its size keeps its whole raster.
TEST(PartOfPicture, RootsThatPlaceTheirBoxOtherwiseAreNotCut) {
    const Rect half{0, 0, 0.5f, 1};
    // In turn: no size, a square box that the default ratio rule would centre in a wider size, a
    // percentage, and a root that is not an svg tag.
    for (const char* root : {"<svg>", "<svg width='80' height='40' viewBox='0 0 40 40'>",
                             "<svg width='50%' height='40'>", "<rect/>"}) {
        SCOPED_TRACE(root);
        EXPECT_FALSE(SvgPartText(std::string(root) + "</svg>", half, 10, 10).has_value());
    }
    EXPECT_FALSE(SvgPartText("<svg width='8' height='8'/>", half, 0, 10).has_value());
    // Without a viewBox the declared 8 x 8 serves as the box, so its left half is 0 0 4 8. The new
    // attributes must go in before the slash of a self-closing tag.
    std::optional<std::string> empty = SvgPartText("<svg width='8' height='8'/>", half, 4, 8);
    ASSERT_TRUE(empty.has_value());
    EXPECT_NE(empty->find("viewBox=\"0 0 4 8\" preserveAspectRatio=\"none\"/>"), std::string::npos);
}

}  // namespace
