/*
 * Resets the object's local position when the pool takes it back.
 */
#include "minigame/Obstacle.h"

#include "engine/scene/Transform.h"

namespace DinoGame {

void Obstacle::ReturnedToPool() {
    GetTransform().SetLocalPosition(engine::Vec2{});
}

}  // namespace DinoGame
