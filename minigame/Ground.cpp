/*
 * Scrolls a row of tiles by advancing one offset and placing each tile from it.
 */
#include "minigame/Ground.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "minigame/DinoGameController.h"

namespace DinoGame {

void Ground::Start() {
    if (!tiles.empty() && tiles.front()) firstX = tiles.front()->GetTransform().LocalPosition().x;
    // Update divides by the width, so zero, negative and NaN all become 1.
    if (!(tileWidth > 0.0f)) tileWidth = 1.0f;
}

void Ground::Update() {
    const DinoGameController* controller = DinoGameController::Instance;
    if (!controller || !controller->isStarted) return;
    const float scaleX = GetTransform().LocalScale().x;
    if (scaleX == 0.0f) return;
    // Tiles move in local units: speed 6 at scale 2 is 3 units a second, or 0.75 of a 4-unit tile.
    const float unitsPerSecond = controller->GameSpeed / scaleX;
    offset += unitsPerSecond / tileWidth * engine::Clock::Main().DeltaTime();
    // Keeps the fraction: 1.2 becomes 0.2, a jump of one whole tile that equal tiles hide.
    offset -= std::floor(offset);
    PlaceTiles();
}

void Ground::PlaceTiles() {
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        engine::Transform& t = tiles[i]->GetTransform();
        engine::Vec3 p = t.LocalPosition();
        p.x = firstX + (static_cast<float>(i) - offset) * tileWidth;
        t.SetLocalPosition(p);
    }
}

}  // namespace DinoGame
