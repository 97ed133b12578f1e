/*
 * Finds the other object through its collider, which must be set.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject& Collision2D::GetGameObject() const {
    return collider->GetGameObject();
}

}  // namespace engine
