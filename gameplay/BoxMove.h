#pragma once
// A platform that shuttles between two scene nodes at a constant speed, turning back the moment
// it reaches one, for as long as the level exists.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class BoxMove : public engine::Component {
public:
    // Authored.
    engine::Transform* box = nullptr;  // the moving object
    engine::Transform* pos_1 = nullptr;
    engine::Transform* pos_2 = nullptr;
    float speed = 1.0f;  // units per second

    // Runtime: the node being approached.
    engine::Transform* target = nullptr;

    void Start() override;
    void Update() override;
};
