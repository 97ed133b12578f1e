#pragma once
// A settings asset of an outside SDK ("AdsSettings/MAXSettings"...): a JSON object of texts.
// Keys and ids live there, never in code.

#include <map>
#include <string>
#include <string_view>

class AdsSettings {
public:
    // A missing asset or one that is not a JSON object is logged; every field then reads empty.
    static AdsSettings Load(std::string_view path);

    // The field's text; a missing or non-text field is logged and reads empty.
    std::string Text(std::string_view field) const;

private:
    std::string path;
    std::map<std::string, std::string, std::less<>> texts;
    bool isLoaded = false;
};
