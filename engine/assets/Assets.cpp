/*
 * Maps resource paths to files under one root folder. The root and the folder listings live in a
 * single state shared by all calls, and the mutex guards only the listings. Resolve refuses
 * unsuitable paths, tries the exact file and, when no extension is given, searches a cached
 * listing of the folder. ReadText builds on Resolve, while List walks its folder afresh on each
 * call.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// A folder's files by name without extension (the first by file name where several share
// one), kept while the folder's modification time stays the same: levels name hundreds of
// sprites of one folder, and listing it for each would dominate a level's load.
struct FolderListing {
    fs::file_time_type modified;
    std::map<fs::path, fs::path> byStem;
};

struct AssetsState {
    fs::path root;
    bool isFound = false;
    std::mutex listingsMutex;
    std::map<fs::path, FolderListing> listings;
};

// A local static is built on first use, so it is ready even for calls made while other globals are
// initialised.
AssetsState& State() {
    static AssetsState state;
    return state;
}

fs::path FindRoot() {
    // A variable set to an empty text counts as unset; any other value is taken without checking
    // that the folder exists.
    if (const char* env = std::getenv("SF_ASSETS_DIR"); env && *env) return env;
#ifdef SF_ASSETS_SOURCE_DIR
    std::error_code ec;
    if (fs::is_directory(SF_ASSETS_SOURCE_DIR, ec)) return SF_ASSETS_SOURCE_DIR;
#endif
    return "assets";
}

// Resource paths stay inside the root.
bool IsSafe(std::string_view path) {
    // Backslashes and colons are refused because on Windows they separate folders and name drives.
    if (path.starts_with('/') || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. After the last segment
    // `start` becomes size + 1, which ends the loop.
    for (size_t start = 0; start <= path.size();) {
        size_t slash = std::min(path.find('/', start), path.size());
        if (path.substr(start, slash - start) == "..") return false;
        start = slash + 1;
    }
    return true;
}

bool CheckSafe(std::string_view path) {
    if (IsSafe(path)) return true;
    LogError("Assets: refused '" + std::string(path) + "': resource paths stay inside the root");
    return false;
}

}  // namespace

const fs::path& Assets::Root() {
    AssetsState& s = State();
    if (!s.isFound) {
        s.root = FindRoot();
        s.isFound = true;
        LogInfo("Assets: root " + s.root.string());
    }
    return s.root;
}

void Assets::SetRoot(fs::path root) {
    AssetsState& s = State();
    s.root = std::move(root);
    s.isFound = !s.root.empty();
    // Cached prefabs came from the old root. The listings can stay, since their keys include the
    // root.
    Prefab::ClearCache();
}

std::optional<fs::path> Assets::Resolve(std::string_view path, std::string_view ext) {
    if (!CheckSafe(path)) return std::nullopt;
    std::error_code ec;
    // The extension is appended to the text, so a dot in the name survives: "v1.2" with ".json"
    // gives "v1.2.json".
    const fs::path file = Root() / fs::path(std::string(path) + std::string(ext));
    if (path.empty() || path.ends_with('/')) {
        if (fs::is_directory(file, ec)) return file;
        return std::nullopt;
    }
    if (fs::is_regular_file(file, ec)) return file;
    if (!ext.empty()) return std::nullopt;

    // No extension given: any file whose name without extension matches.
    const fs::path folder = file.parent_path();
    // Read before the folder is walked, so a change during the walk can show as a newer time at
    // the next lookup. A missing folder ends here as an error.
    const fs::file_time_type modified = fs::last_write_time(folder, ec);
    if (ec) return std::nullopt;
    AssetsState& s = State();
    // Held to the end of the function, because `listing` and `found` point into the shared map.
    std::lock_guard lock(s.listingsMutex);
    FolderListing& listing = s.listings[folder];
    // A new entry is empty and has no time yet, so emptiness alone forces a walk.
    if (listing.byStem.empty() || listing.modified != modified) {
        listing = FolderListing{modified, {}};
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& candidate = it->path();
            if (!it->is_regular_file(ec)) continue;
            auto [slot, isNew] = listing.byStem.try_emplace(candidate.stem(), candidate);
            // Directory order is unspecified, so the smallest file name is kept: "Coin.jpg" wins
            // over "Coin.png".
            if (!isNew && candidate.filename() < slot->second.filename()) slot->second = candidate;
        }
    }
    const auto found = listing.byStem.find(file.filename());
    if (found == listing.byStem.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> Assets::ReadText(std::string_view path, std::string_view ext) {
    std::optional<fs::path> file = Resolve(path, ext);
    if (!file) {
        LogError("Assets: no asset '" + std::string(path) + "' (looked for " +
                 (Root() / (std::string(path) + std::string(ext))).string() + ")");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    if (!(text << in.rdbuf())) {
        LogError("Assets: cannot read " + file->string());
        return std::nullopt;
    }
    return std::move(text).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ext) {
    if (!CheckSafe(folder)) return {};
    std::string prefix(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    // The set sorts the paths and merges files that differ only in extension.
    std::set<std::string> paths;
    std::error_code ec;
    // A folder that cannot be opened sets `ec`, which gives an empty list and no log message.
    for (fs::directory_iterator it(Root() / prefix, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        if (!it->is_regular_file(ec)) continue;
        if (!ext.empty() && file.extension() != ext) continue;
        paths.insert(prefix + file.stem().string());
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine
