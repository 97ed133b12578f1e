#pragma once
// The words after a command: positional words, and options. Options that take a value take it as
// the next word and may repeat (--size 540x960 --size 1080x2340); switches take none (--robust).

#include <optional>
#include <string>
#include <vector>

#include "tools/levels/LevelRef.h"

struct ScreenSize {
    int width = 540;
    int height = 960;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
    bool operator==(const ScreenSize&) const = default;
};

class CommandArgs {
public:
    // Nothing, with `error` in plain words, for an unknown option or a missing value.
    static std::optional<CommandArgs> Parse(const std::vector<std::string>& words,
                                            const std::vector<std::string>& valueOptions,
                                            const std::vector<std::string>& switches,
                                            std::string& error);

    const std::vector<std::string>& Positional() const { return positional; }
    bool Has(const std::string& option) const;
    std::vector<std::string> Values(const std::string& option) const;

    // The level words, or every level asset when there are none.
    std::optional<std::vector<LevelRef>> Levels(std::string& error) const;
    std::optional<std::vector<ScreenSize>> Sizes(std::string& error) const;
    std::optional<int> Int(const std::string& option, int fallback, std::string& error) const;
    std::optional<double> Number(const std::string& option, double fallback,
                                 std::string& error) const;

    static std::optional<ScreenSize> ParseSize(const std::string& text);

private:
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;  // switches have an empty value
};
