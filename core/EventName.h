#pragma once
// Names of the game's events.

#include <string_view>

struct EventName {
    // A skin or hat was put on; every display of the worn look refreshes.
    static constexpr std::string_view On_Skin_Changed = "On_Skin_Changed";
    // The coin balance changed; handlers (Callback<int>) get the new balance, and every view
    // that depends on it (the store's unlock button, the room's badge) refreshes.
    static constexpr std::string_view On_Coin_Changed = "On_Coin_Changed";
};
