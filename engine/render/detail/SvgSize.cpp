#include "engine/render/detail/SvgSize.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine::detail {
namespace {

// The value of `name="..."` (or single quotes) inside the root tag, if present.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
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
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    return s;
}

// One number from the front of `s`, consumed; nothing when it does not start with one.
std::optional<float> TakeNumber(std::string_view& s) {
    s = TrimLeft(s);
    float value = 0.0f;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc()) return std::nullopt;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return value;
}

constexpr float kNoLength = std::numeric_limits<float>::quiet_NaN();

// A length in pixels at 96 per inch; percentages and font-relative units give kNoLength.
float Length(std::string_view text) {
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

bool IsSize(Vec2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0;
}

std::optional<Vec2> ViewBoxSize(std::string_view tag) {
    std::optional<std::string_view> box = Attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    std::string text(*box);
    for (char& c : text)
        if (c == ',') c = ' ';
    std::string_view rest = text;
    float values[4];
    for (float& v : values) {
        std::optional<float> number = TakeNumber(rest);
        if (!number) return std::nullopt;
        v = *number;
    }
    Vec2 size{values[2], values[3]};
    return IsSize(size) ? std::optional<Vec2>(size) : std::nullopt;
}

}  // namespace

std::optional<Vec2> DeclaredSvgSize(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    // The leading space lets the first attribute start a name like every other.
    const std::string tag = " " + std::string(svg.substr(start + 4, end - start - 4));
    std::optional<Vec2> box = ViewBoxSize(tag);
    std::optional<std::string_view> w = Attribute(tag, "width");
    std::optional<std::string_view> h = Attribute(tag, "height");
    Vec2 size{w ? Length(*w) : kNoLength, h ? Length(*h) : kNoLength};
    // A side not given is the viewBox's, as the rasteriser reads it.
    if (box && !w) size.x = box->x;
    if (box && !h) size.y = box->y;
    return IsSize(size) ? std::optional<Vec2>(size) : std::nullopt;
}

}  // namespace engine::detail
