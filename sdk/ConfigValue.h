#pragma once
// One remote configuration value: its text, where it came from, and typed readings that say
// when the text is not of that type.

#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

class ConfigValue {
public:
    enum class Source {
        Static,   // neither fetched nor given a default: empty text
        Default,  // the default the game registered
        Remote,   // fetched and activated
    };

    ConfigValue() = default;
    ConfigValue(std::string text, Source source) : text(std::move(text)), source(source) {}

    const std::string& Text() const { return text; }
    Source GetSource() const { return source; }

    // A whole number in decimal, optionally signed, nothing around it: "15", "-3"; not "15.0",
    // " 15" or "".
    std::optional<int64_t> AsLong() const;
    // A decimal number, all of the text: "0.25", "1e3", "15".
    std::optional<double> AsDouble() const;
    // "true", "1", "yes", "on" / "false", "0", "no", "off", "" (any case).
    std::optional<bool> AsBool() const;

private:
    std::string text;
    Source source = Source::Static;
};

}  // namespace sdk
