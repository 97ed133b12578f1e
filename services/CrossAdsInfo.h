#pragma once
// One promoted game, and the two texts it travels in: the remote list ("ad_inhouse") and the
// stored record of a finished download.
//
//   list    entries separated by ';', each "id-videoUrl-gameUrl-gameName" (no field holds '-'
//           or ';'): "5-https://cdn.example.com/a.mp4-https://play.example.com/a-Bird Dash"
//   record  {"id": 5, "videoUrl": "...", "gameUrl": "...", "gameName": "..."}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CrossAdsInfo {
    // Decimal, 0 or more: it names the cache file, so nothing else may stand there.
    int id = 0;
    std::string videoUrl;
    std::string gameUrl;
    std::string gameName;

    // More games than one list may promote; a longer list is refused as a whole.
    static constexpr size_t MaxEntries = 20;

    // The whole list or nothing: an empty entry (a trailing ';'), an id that is not a whole
    // number, or an entry without exactly four fields refuses it, with `problem` saying why.
    static std::optional<std::vector<CrossAdsInfo>> ParseList(std::string_view value,
                                                              std::string& problem);
    // Nullopt for text that is not a record of the form above.
    static std::optional<CrossAdsInfo> FromJson(std::string_view text);
    std::string ToJson() const;

    bool operator==(const CrossAdsInfo&) const = default;
};
