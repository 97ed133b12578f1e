/*
 * Reads a value's text as a whole number, a decimal or a flag: the numbers go through
 * std::from_chars, which must consume the text to its end, and the flag is looked up in fixed word
 * lists.
 */
#include "sdk/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace sdk {
namespace {

// Where the number starts: after one '+', which from_chars does not take (but not "+-").
const char* NumberStart(const std::string& text) {
    // "+5" reads as 5; a lone "+" is left in place and fails to parse.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') return text.data() + 1;
    return text.data();
}

}  // namespace

std::optional<int64_t> ConfigValue::AsLong() const {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(NumberStart(text), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<double> ConfigValue::AsDouble() const {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(NumberStart(text), end, value);
    // from_chars accepts "inf" and "nan", so isfinite has to turn them away.
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> ConfigValue::AsBool() const {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* yes : {"true", "1", "yes", "on"})
        if (lower == yes) return true;
    // The empty string makes a value that was never set read as false, not nullopt.
    for (const char* no : {"false", "0", "no", "off", ""})
        if (lower == no) return false;
    return std::nullopt;
}

}  // namespace sdk
