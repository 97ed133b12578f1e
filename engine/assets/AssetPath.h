#pragma once
// An authored reference to another asset (sprite, prefab, audio clip) by resource path. The
// loader keeps it as text; the owning module loads it, and falls back to its default when the
// asset is missing.

#include <string>

namespace engine {

struct AssetPath {
    std::string path;  // "Sprites/Coin"; empty for none

    bool IsEmpty() const { return path.empty(); }
    bool operator==(const AssetPath&) const = default;
};

}  // namespace engine
