/*
 * Turns the remote list text into CrossAdsInfo entries, and one entry into its stored JSON record
 * and back. Both readers are strict and give nullopt instead of a half-filled value, so a caller
 * has only the result to test.
 */
#include "services/CrossAdsInfo.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// Keeps empty parts: "a;" gives "a" and "", and empty text gives one empty part. The parts are
// views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For the last part `end` is npos; the count is then larger than what is left, and substr
        // cuts it to the rest of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The number must fill the whole field: from_chars skips no leading spaces, `at != end` refuses
// "5x", and a value too large for int comes back as an error.
std::optional<int> ParseId(std::string_view text) {
    int id = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, id);
    if (text.empty() || error != std::errc() || at != end || id < 0) return std::nullopt;
    return id;
}

}  // namespace

std::optional<std::vector<CrossAdsInfo>> CrossAdsInfo::ParseList(std::string_view value,
                                                                 std::string& problem) {
    const std::vector<std::string_view> entries = Split(value, ';');
    if (entries.size() > MaxEntries) {
        problem =
            std::to_string(entries.size()) + " entries, more than " + std::to_string(MaxEntries);
        return std::nullopt;
    }
    std::vector<CrossAdsInfo> list;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string_view> fields = Split(entries[i], '-');
        // "5-a-b-c" gives four fields; one more '-' inside an address or a name gives five and
        // refuses the entire list.
        const std::optional<int> id = fields.size() == 4 ? ParseId(fields[0]) : std::nullopt;
        if (!id) {
            problem = "entry " + std::to_string(i) +
                      " is not id-videoUrl-gameUrl-gameName with a whole-number id";
            return std::nullopt;
        }
        list.push_back(
            {*id, std::string(fields[1]), std::string(fields[2]), std::string(fields[3])});
    }
    return list;
}

std::optional<CrossAdsInfo> CrossAdsInfo::FromJson(std::string_view text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    auto id = doc.find("id");
    // Read as 64 bits before narrowing, so 3000000000 is refused here instead of wrapping into
    // some other id.
    if (id == doc.end() || !id->is_number_integer() || id->get<int64_t>() < 0 ||
        id->get<int64_t>() > std::numeric_limits<int>::max())
        return std::nullopt;
    CrossAdsInfo info{.id = static_cast<int>(id->get<int64_t>())};
    for (auto [name, field] :
         {std::pair{"videoUrl", &info.videoUrl}, std::pair{"gameUrl", &info.gameUrl},
          std::pair{"gameName", &info.gameName}}) {
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_string()) return std::nullopt;
        *field = it->get<std::string>();
    }
    return info;
}

std::string CrossAdsInfo::ToJson() const {
    nlohmann::ordered_json doc;
    doc["id"] = id;
    doc["videoUrl"] = videoUrl;
    doc["gameUrl"] = gameUrl;
    doc["gameName"] = gameName;
    // Names come from the network: bytes that are not UTF-8 are replaced rather than thrown on.
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
