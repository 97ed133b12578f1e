/*
 * Sorts a command's words into positional words and name/value option pairs, then turns them into
 * levels, screen sizes and numbers when a command asks. Parse builds the object and rejects
 * options the command doesn't list. Sizes, Int and Number read the pairs through Values and check
 * the text at that point, so a malformed number passes Parse and fails in the getter. Those three,
 * Parse and Levels report failure as an empty optional with a message in `error`.
 */
#include "tools/levels/CommandArgs.h"

#include <algorithm>
#include <charconv>

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// Accepts text only when the number fills it: "12" gives 12, while "12px", " 12", "+12" and ""
// give nothing. A value too large for T also gives nothing, through `ec`.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<CommandArgs> CommandArgs::Parse(const std::vector<std::string>& words,
                                              const std::vector<std::string>& valueOptions,
                                              const std::vector<std::string>& switches,
                                              std::string& error) {
    CommandArgs args;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A single dash doesn't make an option, so "-5" on its own counts as positional.
        if (!word.starts_with("--")) {
            args.positional.push_back(word);
        } else if (Contains(switches, word)) {
            args.options.emplace_back(word, "");
        } else if (Contains(valueOptions, word)) {
            if (i + 1 >= words.size()) {
                error = word + " needs a value";
                return std::nullopt;
            }
            // The next word is taken as it stands and skipped by the loop, so "--seed -5" stores
            // "-5", and a value may even begin with "--".
            args.options.emplace_back(word, words[++i]);
        } else {
            error = "unknown option " + word;
            return std::nullopt;
        }
    }
    return args;
}

bool CommandArgs::Has(const std::string& option) const {
    for (const auto& [name, value] : options)
        if (name == option) return true;
    return false;
}

std::vector<std::string> CommandArgs::Values(const std::string& option) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : options)
        if (name == option) values.push_back(value);
    return values;
}

std::optional<std::vector<LevelRef>> CommandArgs::Levels(std::string& error) const {
    if (positional.empty()) {
        std::vector<LevelRef> all = LevelRef::ListAll();
        // The caller's `error` is written on failure only, so it can be handed from one getter to
        // the next.
        if (all.empty()) error = "there are no level assets";
        if (all.empty()) return std::nullopt;
        return all;
    }
    std::vector<LevelRef> levels;
    for (const std::string& word : positional) {
        std::optional<LevelRef> level = LevelRef::Parse(word);
        if (!level) {
            error = "\"" + word + "\" names no level (a number, \"bonus\" or \"challenge:N\")";
            return std::nullopt;
        }
        levels.push_back(*level);
    }
    return levels;
}

std::optional<ScreenSize> CommandArgs::ParseSize(const std::string& text) {
    // Splits at the first lowercase x: "540x960" gives 540 and 960. In "540x960x2" the second part
    // is "960x2", which isn't a whole number, so the text is refused.
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    std::optional<int> width = ParseWhole<int>(std::string_view(text).substr(0, x));
    std::optional<int> height = ParseWhole<int>(std::string_view(text).substr(x + 1));
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return ScreenSize{*width, *height};
}

std::optional<std::vector<ScreenSize>> CommandArgs::Sizes(std::string& error) const {
    std::vector<ScreenSize> sizes;
    for (const std::string& text : Values("--size")) {
        std::optional<ScreenSize> size = ParseSize(text);
        if (!size) {
            error = "--size needs WIDTHxHEIGHT in pixels, not \"" + text + "\"";
            return std::nullopt;
        }
        // Drops repeated sizes but keeps the order they were given in, so no level is handled
        // twice at one size.
        if (std::find(sizes.begin(), sizes.end(), *size) == sizes.end()) sizes.push_back(*size);
    }
    // Without --size the list holds the default 540x960, so a successful result is never empty.
    if (sizes.empty()) sizes.push_back(ScreenSize{});
    return sizes;
}

std::optional<int> CommandArgs::Int(const std::string& option, int fallback,
                                    std::string& error) const {
    std::vector<std::string> values = Values(option);
    if (values.empty()) return fallback;
    // The last value wins when the option repeats: "--jobs 2 --jobs 4" gives 4, and the earlier 2
    // isn't checked.
    std::optional<int> value = ParseWhole<int>(values.back());
    if (!value) error = option + " needs a whole number, not \"" + values.back() + "\"";
    return value;
}

std::optional<double> CommandArgs::Number(const std::string& option, double fallback,
                                          std::string& error) const {
    std::vector<std::string> values = Values(option);
    if (values.empty()) return fallback;
    std::optional<double> value = ParseWhole<double>(values.back());
    if (!value) error = option + " needs a number, not \"" + values.back() + "\"";
    return value;
}
