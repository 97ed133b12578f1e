/*
 * Turns the text of a command into a level kind and number and back, and lists the levels whose
 * assets exist. For numbers from 1 up, Name writes text that Parse reads back to the same level.
 * Parse and ListAll share one strict number reader, so a typed name and a file name obey the same
 * rule.
 */
#include "tools/levels/LevelRef.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/Assets.h"

namespace {

constexpr std::string_view kBonusName = "bonus";
constexpr std::string_view kChallengeName = "challenge";

// A positive decimal number with nothing around it.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars reports overflow in ec and takes no leading space or plus sign. A tail as in "3x"
    // leaves ptr short of end, and "-2" parses but fails the range.
    if (ec != std::errc() || ptr != end || text.empty() || value < 1) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LevelRef> LevelRef::Parse(std::string_view text) {
    if (std::optional<int> number = ParseNumber(text)) return LevelRef{LevelKind::Normal, *number};
    if (text == kBonusName) return LevelRef{LevelKind::Bonus, 1};
    for (auto [name, kind] : {std::pair{kBonusName, LevelKind::Bonus},
                              std::pair{kChallengeName, LevelKind::Challenge}}) {
        // The length test comes first, so the index after the name stays in range. It also rejects
        // "bonus:", which has nothing after the colon.
        if (text.size() <= name.size() + 1 || !text.starts_with(name) || text[name.size()] != ':')
            continue;
        if (std::optional<int> number = ParseNumber(text.substr(name.size() + 1)))
            return LevelRef{kind, *number};
    }
    return std::nullopt;
}

std::vector<LevelRef> LevelRef::ListAll() {
    std::vector<LevelRef> all;
    for (const LevelAssetScheme& paths : kLevelAssetSchemes) {
        std::vector<LevelRef> ofKind;
        for (const std::string& path : engine::Assets::List(paths.folder, ".json")) {
            std::string_view name = std::string_view(path).substr(paths.folder.size());
            if (!name.starts_with(paths.prefix)) continue;
            if (std::optional<int> number = ParseNumber(name.substr(paths.prefix.size())))
                ofKind.push_back(LevelRef{paths.kind, *number});
        }
        // Sorted by value, since text order would put level 10 before level 2.
        std::sort(ofKind.begin(), ofKind.end(),
                  [](const LevelRef& a, const LevelRef& b) { return a.number < b.number; });
        all.insert(all.end(), ofKind.begin(), ofKind.end());
    }
    return all;
}

std::string LevelRef::Name() const {
    switch (kind) {
        case LevelKind::Normal:
            return std::to_string(number);
        case LevelKind::Bonus:
            return number == 1 ? std::string(kBonusName)
                               : std::string(kBonusName) + ":" + std::to_string(number);
        case LevelKind::Challenge:
            return std::string(kChallengeName) + ":" + std::to_string(number);
    }
    return {};
}

std::string LevelRef::AssetPath() const {
    return LevelAssetPath(kind, number);
}
