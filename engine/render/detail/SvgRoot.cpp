/*
 * Reads the root tag of an SVG straight from its text and writes a copy narrowed to one part of
 * the picture, with no XML parser and no rasterising. Both entry points cut out the tag's
 * attributes with FindRoot and get a size in pixels from DeclaredSize. SvgPartText then swaps the
 * attributes that place the picture for its own and copies the rest of the text unchanged. A
 * failure travels up as an empty optional, or as NaN for a single length until IsSize rejects it.
 */
#include "engine/render/detail/SvgRoot.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace engine::detail {
namespace {

// Where `name="..."` (or single quotes) is inside the root tag: the whole attribute, and its value.
struct AttributeSpan {
    size_t begin = 0;  // the name's first character
    size_t end = 0;    // just past the closing quote
    std::string_view value;
};

// Tries each occurrence in turn, because the name may also turn up inside a longer name. The value
// points into `tag`, which must outlive the result.
std::optional<AttributeSpan> FindAttribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name only: "width" must not match inside "stroke-width".
        const bool startsName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (!startsName || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return AttributeSpan{at, end + 1, tag.substr(i + 1, end - i - 1)};
    }
    return std::nullopt;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::optional<AttributeSpan> span = FindAttribute(tag, name);
    if (!span) return std::nullopt;
    return span->value;
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    return s;
}

// One number from the front of `s`, consumed; nothing when it does not start with one.
std::optional<float> TakeNumber(std::string_view& s) {
    // from_chars does not skip leading whitespace itself.
    s = TrimLeft(s);
    float value = 0.0f;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc()) return std::nullopt;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return value;
}

// NaN fails IsSize, so one unreadable side rejects the whole size.
constexpr float kNoLength = std::numeric_limits<float>::quiet_NaN();

// A length in pixels at 96 per inch; percentages and font-relative units give kNoLength.
float Length(std::string_view text) {
    // TakeNumber shortens `text`, so what is left is the unit: "12pt" gives 12 and "pt", which
    // makes 16 pixels.
    std::optional<float> value = TakeNumber(text);
    if (!value) return kNoLength;
    std::string_view unit = TrimLeft(text);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
        unit.remove_suffix(1);
    float perUnit = 0.0f;
    if (unit.empty() || unit == "px") {
        perUnit = 1.0f;
    } else if (unit == "pt") {
        perUnit = 96.0f / 72.0f;
    } else if (unit == "pc") {
        perUnit = 16.0f;
    } else if (unit == "in") {
        perUnit = 96.0f;
    } else if (unit == "cm") {
        perUnit = 96.0f / 2.54f;
    } else if (unit == "mm") {
        perUnit = 96.0f / 25.4f;
    } else {
        return kNoLength;
    }
    return *value * perUnit;
}

// SvgPartText divides by heights that have passed this check, so zero must not get through.
bool IsSize(Vec2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0;
}

std::optional<Rect> ViewBox(std::string_view tag) {
    std::optional<std::string_view> box = Attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    std::string text(*box);
    // With commas turned into spaces, TakeNumber's trimming copes with both separators, as in "0,0
    // 24,24".
    for (char& c : text)
        if (c == ',') c = ' ';
    std::string_view rest = text;
    std::array<float, 4> values{};
    for (float& v : values) {
        std::optional<float> number = TakeNumber(rest);
        if (!number || !std::isfinite(*number)) return std::nullopt;
        v = *number;
    }
    Rect r{values[0], values[1], values[2], values[3]};
    // Only the width and height must be positive; the corner may be negative.
    return IsSize({r.width, r.height}) ? std::optional<Rect>(r) : std::nullopt;
}

// The root tag's attributes, with a leading space so that the first starts a name like every
// other, and where they sit in the text.
struct RootTag {
    std::string attributes;
    size_t begin = 0;  // just past "<svg"
    size_t end = 0;    // at the closing '>' (or "/>")
};

std::optional<RootTag> FindRoot(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const size_t begin = start + 4;
    // Stopping at the slash leaves it in the tail that SvgPartText copies, so a self-closing root
    // stays self-closing.
    const size_t close = end > begin && svg[end - 1] == '/' ? end - 1 : end;  // "<svg ... />"
    return RootTag{" " + std::string(svg.substr(begin, close - begin)), begin, close};
}

// width="48" with viewBox="0 0 24 12" and no height gives 48 x 12. A side that is given but
// unreadable, such as "100%", is not replaced by the viewBox's and makes the result empty.
std::optional<Vec2> DeclaredSize(const std::string& tag) {
    std::optional<Rect> box = ViewBox(tag);
    std::optional<std::string_view> w = Attribute(tag, "width");
    std::optional<std::string_view> h = Attribute(tag, "height");
    Vec2 size{w ? Length(*w) : kNoLength, h ? Length(*h) : kNoLength};
    // A side not given is the viewBox's, as the rasteriser reads it.
    if (box && !w) size.x = box->width;
    if (box && !h) size.y = box->height;
    return IsSize(size) ? std::optional<Vec2>(size) : std::nullopt;
}

// Nine significant digits are enough to read the same float back.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

}  // namespace

std::optional<Vec2> DeclaredSvgSize(std::string_view svg) {
    std::optional<RootTag> root = FindRoot(svg);
    return root ? DeclaredSize(root->attributes) : std::nullopt;
}

std::optional<std::string> SvgPartText(std::string_view svg, const Rect& part, int width,
                                       int height) {
    std::optional<RootTag> root = FindRoot(svg);
    if (!root || width <= 0 || height <= 0) return std::nullopt;
    std::optional<Vec2> size = DeclaredSize(root->attributes);
    if (!size) return std::nullopt;
    // Without a viewBox one user unit is one pixel, so the box is the declared size from 0,0.
    Rect box = ViewBox(root->attributes).value_or(Rect{0, 0, size->x, size->y});
    std::optional<std::string_view> fit = Attribute(root->attributes, "preserveAspectRatio");
    const bool isStretched = fit && fit->find("none") != std::string_view::npos;
    const float shapeGap = std::fabs(box.width / box.height - size->x / size->y);
    // The shapes may differ by a thousandth of the size's ratio. A 200 x 100 size with a 100 x 50
    // box has no gap and passes; with a 100 x 100 box the gap is 1 against 0.002, and fractions of
    // the picture would not be fractions of the box.
    if (!isStretched && shapeGap > 1e-3f * size->x / size->y) return std::nullopt;

    std::string attributes = root->attributes;
    // The old values have to go first, since XML forbids an attribute twice in one tag. Each name
    // is searched for afresh because an erase shifts the positions after it.
    for (std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
        if (std::optional<AttributeSpan> span = FindAttribute(attributes, name))
            attributes.erase(span->begin, span->end - span->begin);
    }
    // Fractions become user units: the right half of the top half, {0.5, 0, 0.5, 0.5}, of a box 0
    // 0 24 24 is 12 0 12 12.
    const Rect shown{box.x + part.x * box.width, box.y + part.y * box.height,
                     part.width * box.width, part.height * box.height};
    std::string text(svg.substr(0, root->begin));
    text += attributes;
    // The size is in whole pixels, so its ratio can differ slightly from the part's; "none" makes
    // the part fill it rather than be centred with a margin.
    text += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
            "\" viewBox=\"" + Number(shown.x) + ' ' + Number(shown.y) + ' ' + Number(shown.width) +
            ' ' + Number(shown.height) + "\" preserveAspectRatio=\"none\"";
    text += svg.substr(root->end);
    return text;
}

}  // namespace engine::detail
