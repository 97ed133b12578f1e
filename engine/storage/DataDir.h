#pragma once
// The player's data folder: settings, analytics and caches live there.

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/stickfling, else ~/.local/share/stickfling; created when missing. When it cannot
// be created the path is still returned (and logged): the settings store then runs in memory.
std::filesystem::path DefaultDataDir();

}  // namespace engine
