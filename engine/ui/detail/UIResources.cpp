/*
 * Turns resource paths into sprites and fonts and remembers each answer in a map that lives for
 * the whole run. A request searches the map first; on a miss it tries two file extensions in turn,
 * loads what it finds or logs the gap, and stores the result. Clearing the maps makes the next
 * request resolve its path anew.
 */
#include "engine/ui/detail/UIResources.h"

#include <string>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

namespace engine::detail {
namespace {

// Lets find take a string_view without building a std::string; this tag and the transparent
// std::equal_to are both needed for that.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename T>
using PathMap = std::unordered_map<std::string, T, PathHash, std::equal_to<>>;

PathMap<Sprite>& Sprites() {
    static PathMap<Sprite> sprites;
    return sprites;
}
PathMap<Font>& Fonts() {
    static PathMap<Font> fonts;
    return fonts;
}

}  // namespace

Sprite UISprite(std::string_view path, std::string_view user) {
    auto& cache = Sprites();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Sprite sprite;
    auto file = Assets::Resolve(path, ".svg");
    if (!file) file = Assets::Resolve(path, ".png");
    if (file) {
        sprite = Sprite::Load(file->string());
    } else {
        LogError(std::string(user) + ": sprite '" + std::string(path) +
                 "' has no .svg or .png under " + Assets::Root().string() +
                 "; drawing a plain rectangle");
    }
    // A miss is stored too, so only the first user to ask for a path is named in the log.
    cache.emplace(std::string(path), sprite);
    return sprite;
}

Font UIFont(std::string_view path, std::string_view user) {
    auto& cache = Fonts();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Font font;
    auto file = Assets::Resolve(path, ".ttf");
    if (!file) file = Assets::Resolve(path, ".otf");
    if (file) {
        font = Font::Load(file->string());
    } else {
        LogError(std::string(user) + ": font '" + std::string(path) +
                 "' has no .ttf or .otf under " + Assets::Root().string() +
                 "; using the default font");
    }
    cache.emplace(std::string(path), font);
    return font;
}

void ClearUIResources() {
    Sprites().clear();
    Fonts().clear();
}

}  // namespace engine::detail
