#pragma once
// Authored files by resource path: "Levels/Level_3" is <root>/Levels/Level_3.json. Paths use '/'
// and no extension; they never leave the root ("..", absolute paths and '\\' are refused).
//
// The root is found once, on first use: the SF_ASSETS_DIR environment variable, else the source
// tree's assets/ folder when it exists, else ./assets.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
public:
    static const std::filesystem::path& Root();
    // Points every later lookup at `root` (tools, tests) and drops cached prefabs; an empty path
    // finds the root again from the settings above.
    static void SetRoot(std::filesystem::path root);

    // The file behind `path`: with `ext` (".json") exactly <root>/<path><ext>; without, the first
    // file in the folder, by name, whose name without extension is the last part of `path`.
    // A path ending in '/' names a folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::string_view ext = {});
    static bool Exists(std::string_view path, std::string_view ext = {}) {
        return Resolve(path, ext).has_value();
    }
    // The whole file, or nullopt after logging the path when it is missing or unreadable.
    static std::optional<std::string> ReadText(std::string_view path,
                                               std::string_view ext = ".json");
    // Resource paths of the files directly in `folder` ("AdsSettings/" gives
    // "AdsSettings/MAXSettings", ...), sorted, each once; only files ending in `ext` when given.
    static std::vector<std::string> List(std::string_view folder, std::string_view ext = {});
};

}  // namespace engine
