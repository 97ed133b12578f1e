#pragma once
// The last rewarded load of each mediation network: revenue and game-clock load time, by network
// key, in the order the keys first came. A key set again keeps its place.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RevenueMap {
public:
    struct Load {
        // Expected revenue of the loaded ad, USD.
        double revenue = 0.0;
        // Game clock at the load, seconds since the game started.
        double loadTime = 0.0;
    };
    using Entry = std::pair<std::string, Load>;

    void Set(std::string_view key, Load load) {
        for (Entry& entry : entries)
            if (entry.first == key) {
                entry.second = load;
                return;
            }
        entries.emplace_back(std::string(key), load);
    }
    const Load* Find(std::string_view key) const {
        for (const Entry& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool IsEmpty() const { return entries.empty(); }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};
