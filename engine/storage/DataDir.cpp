/*
 * Falls through three bases for the data folder, the XDG variable, the home folder and the working
 * directory, and creates the chosen folder before returning its path. Browser builds also pass
 * word of changed files to the page; elsewhere that call does nothing.
 */
#include "engine/storage/DataDir.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* AppFolder = "stickfling";

std::filesystem::path HomeDir() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, so the password entry below is tried next.
    if (home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    std::filesystem::path dir;
    // Relative values are invalid by the XDG rules and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        dir = std::filesystem::path(xdg) / AppFolder;
    } else if (std::filesystem::path home = HomeDir(); !home.empty()) {
        dir = home / ".local" / "share" / AppFolder;
    } else {
        dir = std::filesystem::current_path() / AppFolder;
        LogWarning("No home folder found; using " + dir.string() + " for the game's data");
    }
    // With an error_code a failure is reported in ec instead of thrown; a folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) LogError("Data folder " + dir.string() + " cannot be created: " + ec.message());
    return dir;
}

void KeepDataDirChanges() {
#ifdef __EMSCRIPTEN__
    // The page may leave this hook undefined; the call then does nothing.
    EM_ASM({
        if (Module.keepDataDirChanges) Module.keepDataDirChanges();
    });
#endif
}

}  // namespace engine
