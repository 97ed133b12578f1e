#pragma once
// The scrolling ground. Its picture is a row of equal tiles; while the run is on, the row's
// offset moves along +x by GameSpeed / the ground's x scale a second, in tile widths, so the
// ground seems to pass at the world's speed. The tiles wrap round, so the row never ends.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace DinoGame {

class Ground : public engine::Component {
public:
    // Authored.
    std::vector<engine::GameObject*> tiles;  // children side by side from the left
    float tileWidth = 4.0f;                  // local units

    float offset = 0.0f;  // in [0, 1): how far the row has moved, in tile widths

    void Start() override;
    void Update() override;

private:
    void PlaceTiles();
    float firstX = 0.0f;  // the first tile's local x at offset 0
};

}  // namespace DinoGame
