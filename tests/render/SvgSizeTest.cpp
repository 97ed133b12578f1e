/*
 * Checks the size read from an SVG's root tag and the native size a sprite gets when it loads such
 * a file. A table of root attributes runs through DeclaredSvgSize, with an empty optional where no
 * size may come out. Two load tests then write a file to a temporary directory and load it, one
 * declaring far too large a size and one declaring none.
 */
#include "engine/render/detail/SvgSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/detail/SvgBucket.h"
#include "tests/support/TestSupport.h"

using engine::Vec2;
using engine::detail::DeclaredSvgSize;

namespace {

struct SizeCase {
    const char* root;  // the root tag's attributes
    std::optional<Vec2> size;
};

class DeclaredSize : public ::testing::TestWithParam<SizeCase> {};

// The child rect carries its own width, height and stroke-width as decoys: a reader that looks
// past the root tag would report 4 x 4 for a root without a size.
TEST_P(DeclaredSize, ReadsTheRootTagAsTheRasteriserDoes) {
    const std::string svg = std::string("<?xml version='1.0'?>\n<svg ") + GetParam().root +
                            "><rect width='4' height='4' stroke-width='900'/></svg>";
    std::optional<Vec2> size = DeclaredSvgSize(svg);
    // Has to be an ASSERT: going on after a mismatch would dereference an empty optional below.
    ASSERT_EQ(size.has_value(), GetParam().size.has_value()) << GetParam().root;
    if (size) {
        EXPECT_NEAR(size->x, GetParam().size->x, 1e-3f) << GetParam().root;
        EXPECT_NEAR(size->y, GetParam().size->y, 1e-3f) << GetParam().root;
    }
}

// stroke-width='7' checks that an attribute merely ending in "width" is not taken for the width.
// The unfinished height= must give up on the size and not run on into the rect. Commas separate
// viewBox numbers as well as spaces do.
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
    // Stands before the load, so that the line the load writes falls within its lifetime.
    engine::LogCapture log;
    engine::Sprite sprite = engine::Sprite::Load((dir / "huge.svg").string());
    EXPECT_TRUE(sprite.IsSvg());
    EXPECT_FLOAT_EQ(sprite.NativeSize().x, engine::detail::kMaxSvgRasterSide);
    // The declared 2:1 ratio survives the cap, so the height is half of it.
    EXPECT_FLOAT_EQ(sprite.NativeSize().y, engine::detail::kMaxSvgRasterSide / 2);
    EXPECT_TRUE(log.ContainsText("huge.svg declares 30000x15000 pixels"));
}

TEST(SvgLoad, UndeclaredSizeIsMeasuredInABoundedRaster) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "free.svg",
                           "<svg xmlns='http://www.w3.org/2000/svg'>"
                           "<rect x='0' y='0' width='90000' height='45000' fill='red'/></svg>");
    engine::Sprite sprite = engine::Sprite::Load((dir / "free.svg").string());
    EXPECT_TRUE(sprite.IsSvg());
    // The drawing is 90000 wide, so this bound shows that measuring happens at a reduced scale and
    // not at the drawing's own size.
    EXPECT_LE(std::max(sprite.NativeSize().x, sprite.NativeSize().y), 256.0f);
    EXPECT_NEAR(sprite.NativeSize().x / sprite.NativeSize().y, 2.0f, 0.05f);
}

}  // namespace
