#pragma once

#include <box2d/box2d.h>

namespace engine {
class Joint2D;
}

namespace engine::detail {

class WorldImpl;

// The Box2D side of a Joint2D.
struct JointRecord {
    Joint2D* owner = nullptr;
    WorldImpl* world = nullptr;
    b2Joint* joint = nullptr;
    bool isPending = false;  // waiting in the world's list to be created
    bool isBroken = false;
    bool hasWarned = false;  // the missing-body warning was logged
};

}  // namespace engine::detail
