#pragma once
// The player's data folder: settings, analytics and caches live there.

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/stickfling, else ~/.local/share/stickfling; created when missing. When it cannot
// be created the path is still returned (and logged): the settings store then runs in memory.
std::filesystem::path DefaultDataDir();

// Says that files in the data folder changed and should reach lasting storage. Native files are
// already there once written; in a browser the folder lives in memory and the page copies it to
// the browser's storage (in the background, coalescing calls that come while a copy runs).
void KeepDataDirChanges();

}  // namespace engine
