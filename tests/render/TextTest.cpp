/*
 * Checks text from its bytes to its pixels: decoding UTF-8, measuring and wrapping with a Font,
 * and drawing through the render fixture. The drawing tests add a TextDraw to the fixture's list,
 * call Render and reduce the returned pixels to an Ink, the count and bounds of what differs from
 * the background. The list keeps its entries from one Render to the next, so a test that changes
 * its text clears the list first.
 */
#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/render/detail/GlyphAtlas.h"
#include "tests/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {

// The bounds start inside out, so the first inked pixel sets all four. With no ink they stay that
// way, minX far to the right and maxX at -1, and count is 0.
struct Ink {
    int count = 0;
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};

// A pixel counts as ink unless it equals the background exactly, so the faint edge pixels of a
// glyph widen the bounds too.
Ink FindInk(const PixelBuffer& px, Color32 background = kBackground32) {
    Ink ink;
    for (int y = 0; y < px.height; ++y) {
        for (int x = 0; x < px.width; ++x) {
            if (px.At(x, y) == background) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

TextDraw ScreenText(const char* text, float size, Vec2 position) {
    return {.text = text,
            .size = size,
            .transform = Affine2::FromTRS(position, 0, {1, 1}),
            .space = DrawSpace::Screen};
}

}  // namespace

// Text from saves and remote configuration may be damaged: every byte still reads as something,
// and a sequence cut short or broken costs only its own first byte.
TEST(RenderFont, Utf8DecodesToCodePointsAndReplacesBrokenBytes) {
    constexpr uint32_t kBad = 0xFFFD;
    struct Case {
        const char* name;
        std::string text;
        std::vector<uint32_t> codepoints;
        // For each code point, the byte offset just past it: "Hi" ends at 1 and 2.
        std::vector<size_t> ends;
    };
    // After E2 82 is cut short, E2 is replaced alone and 82 is then read again as a stray byte,
    // hence two replacements. F4 90 80 80 would be 0x110000, just past the last code point
    // 0x10FFFF, so its four bytes are replaced one by one. The literal with 80 is split because a
    // hex escape would otherwise take the b as a further digit.
    const Case cases[] = {
        {"ascii", "Hi", {'H', 'i'}, {1, 2}},
        {"two, three and four bytes",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         {0xE9, 0x20AC, 0x1F600},
         {2, 5, 9}},
        {"a stray continuation byte",
         "a\x80"
         "b",
         {'a', kBad, 'b'},
         {1, 2, 3}},
        {"a sequence cut by the end", "a\xE2\x82", {'a', kBad, kBad}, {1, 2, 3}},
        {"a sequence broken by ascii", "\xC3z", {kBad, 'z'}, {1, 2}},
        {"past the last code point", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}, {1, 2, 3, 4}},
    };
    // Shared by the cases on purpose: decoding has to replace what the vectors held, not append to
    // it.
    std::vector<uint32_t> codepoints;
    std::vector<size_t> ends;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        detail::DecodeUtf8(c.text, codepoints, ends);
        EXPECT_EQ(codepoints, c.codepoints);
        EXPECT_EQ(ends, c.ends);
    }
}

TEST(RenderFont, MeasuresLinesAndWraps) {
    Font font;
    ASSERT_TRUE(font.IsValid()) << "no system font";
    Vec2 hello = font.Measure("Hello", 20);
    Vec2 helloWorld = font.Measure("Hello world", 20);
    EXPECT_GT(hello.x, 20.0f);
    EXPECT_GE(hello.y, 20.0f);
    EXPECT_GT(helloWorld.x, hello.x);
    // Twice the size gives about twice the width, not exactly, as glyph widths may be rounded at
    // each size.
    EXPECT_NEAR(font.Measure("Hello", 40).x / hello.x, 2.0f, 0.2f);
    EXPECT_GT(font.Measure("Hello\nworld", 20).y, hello.y * 1.8f);

    // More than two and a half line heights means that the 80 pixel limit broke the text into
    // three lines or more.
    Vec2 wrapped = font.Measure("one two three four five six", 20, 80);
    EXPECT_LE(wrapped.x, 80.0f);
    EXPECT_GT(wrapped.y, hello.y * 2.5f);
    // Empty text measures zero in height as well, not one line.
    EXPECT_EQ(font.Measure("", 20), (Vec2{}));
}

TEST(RenderFont, MissingFileLogsAndFallsBackToTheDefault) {
    LogCapture log;
    Font font = Font::Load("/nonexistent/Comic.ttf");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/Comic.ttf"));
    EXPECT_EQ(font, Font::Default());
}

TEST_F(RenderFrame, TextInksInsideItsMeasuredBox) {
    Font font;
    Vec2 box = font.Measure("Hi!", 24);
    list.Add(ScreenText("Hi!", 24, {50, 50}));
    Ink ink = FindInk(Render());
    EXPECT_GT(ink.count, 40);
    // The box is centred on (50, 50), so it reaches half its size to either side. The extra pixel
    // allows for soft edges and rounding.
    EXPECT_GE(ink.minX, 50 - box.x / 2 - 1);
    EXPECT_LE(ink.maxX, 50 + box.x / 2 + 1);
    EXPECT_GE(ink.minY, 50 - box.y / 2 - 1);
    EXPECT_LE(ink.maxY, 50 + box.y / 2 + 1);
}

TEST_F(RenderFrame, PivotAndAlignmentPlaceTheText) {
    struct Case {
        const char* name;
        Vec2 pivot;
        TextAlign align;
        bool isInkLeftOfCentre;
        bool isInkRightOfCentre;
    };
    const Case cases[] = {
        {"left pivot", {0, 0.5f}, TextAlign::Left, false, true},
        {"right pivot", {1, 0.5f}, TextAlign::Right, true, false},
        {"centred", {0.5f, 0.5f}, TextAlign::Center, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        TextDraw text = ScreenText("ab\nabcdef", 14, {50, 50});
        text.pivot = c.pivot;
        text.align = c.align;
        list.Add(text);
        Ink ink = FindInk(Render());
        // One pixel either side of 50 is ignored, so a soft edge at the pivot does not count as
        // ink on the wrong side.
        EXPECT_EQ(ink.minX < 49, c.isInkLeftOfCentre);
        EXPECT_EQ(ink.maxX > 51, c.isInkRightOfCentre);
    }
}

TEST_F(RenderFrame, OutlineDrawsAroundTheLetters) {
    TextDraw text = ScreenText("O", 40, {50, 50});
    text.color = {1, 1, 1, 1};
    list.Add(text);
    Ink plain = FindInk(Render());
    list.Clear();
    text.outlineWidth = 3;
    text.outlineColor = {0, 1, 0, 1};
    list.Add(text);
    PixelBuffer px = Render();
    Ink outlined = FindInk(px);
    int green = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            green += px.At(x, y) == Color32{0, 255, 0, 255};
    EXPECT_GT(green, 50);
    EXPECT_LT(outlined.minX, plain.minX);
    EXPECT_GT(outlined.maxY, plain.maxY);
}

TEST_F(RenderFrame, TextIsRenderedOnceAndRecolouredFreely) {
    TextDraw text = ScreenText("Score 10", 16, {50, 50});
    list.Add(text);
    Render();
    list.Clear();
    text.color = {1, 0, 0, 0.5f};
    list.Add(text);
    Render();
    // The counters run on across frames. The second frame differs in colour and alpha alone and
    // must reuse the first one's rendered text, while the changed string below needs a render of
    // its own.
    EXPECT_EQ(device.Stats().textRenders, 1);
    EXPECT_EQ(device.Stats().textCacheHits, 1);
    list.Clear();
    text.text = "Score 11";
    list.Add(text);
    Render();
    EXPECT_EQ(device.Stats().textRenders, 2);
}

TEST_F(RenderFrame, WorldTextScalesWithTheCamera) {
    list.Add(TextDraw{.text = "W", .size = 20});
    Ink near = FindInk(Render());
    // Doubling the orthographic size shows twice as much world in the same pixels, so the letter,
    // still in the list, should come out half as wide.
    camera.orthographicSize *= 2;
    Ink far = FindInk(Render());
    EXPECT_NEAR(static_cast<float>(far.maxX - far.minX) / (near.maxX - near.minX), 0.5f, 0.15f);
}
