/*
 * Looks sprites up by resource path through one process-wide cache. A miss tries the asset files
 * and falls back to a generated checkerboard, and whichever sprite results is stored under the
 * path.
 */
#include "engine/scenerender/detail/ResourceSprites.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

namespace engine::detail {
namespace {

// is_transparent, together with std::equal_to<>, lets find take a string_view without building a
// std::string on every hit.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, Sprite, PathHash, std::equal_to<>>& Cache() {
    static std::unordered_map<std::string, Sprite, PathHash, std::equal_to<>> cache;
    return cache;
}

// Magenta and black squares: plainly wrong on screen, so a missing file is seen, not guessed.
Sprite MissingPicture() {
    constexpr int kSize = 8;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            uint8_t* p = &rgba[(y * kSize + x) * 4];
            // Squares are 4 pixels wide: x=5, y=1 gives (1 + 0) % 2 = 1, so black, while x=5, y=5
            // gives 2 % 2 = 0, so magenta.
            bool isLit = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = isLit ? 255 : 0;
            p[1] = 0;
            p[2] = isLit ? 255 : 0;
            p[3] = 255;
        }
    }
    return Sprite::FromPixels("missing sprite", kSize, kSize, rgba.data());
}

Sprite Find(std::string_view path, const SpriteUser& user) {
    auto file = Assets::Resolve(path, ".svg");
    // PNG is tried only when there is no SVG, so the SVG wins if both exist.
    if (!file) file = Assets::Resolve(path, ".png");
    if (file) return Sprite::Load(file->string());
    LogError(std::string(user.component) + " on '" + std::string(user.object) + "': field " +
             std::string(user.field) + " names sprite '" + std::string(path) +
             "', which has no .svg or .png under " + Assets::Root().string() +
             "; drawing a placeholder");
    return MissingPicture();
}

}  // namespace

Sprite ResourceSprite(std::string_view path, const SpriteUser& user) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Sprite sprite = Find(path, user);
    // The placeholder is cached too, so only the first user of a missing path is named in the log,
    // and a file added later is not noticed until ClearResourceSprites runs.
    cache.emplace(std::string(path), sprite);
    return sprite;
}

void ClearResourceSprites() {
    Cache().clear();
}

}  // namespace engine::detail
