#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/math/Affine2.h"

namespace engine {
class Rigidbody2D;
}

namespace engine::detail {

class WorldImpl;
struct ColliderRecord;

// The Box2D side of a Rigidbody2D.
struct BodyRecord {
    Rigidbody2D* owner = nullptr;
    WorldImpl* world = nullptr;
    b2Body* body = nullptr;
    std::vector<ColliderRecord*> colliders;  // attached, in attach order
    Affine2 synced;  // the transform's world matrix right after our last read or write
    b2Vec2 writtenPosition{0.0f, 0.0f};  // body pose at the last write to the transform
    float writtenAngle = 0.0f;
    int depth = 0;           // ancestors of the object, so parents are written before children
    bool isLive = false;     // in the simulation: component on and object active
    bool isLeaving = false;  // being switched off; colliders must look for another host
    bool hasMoveTarget = false;
    bool hasRotationTarget = false;
    b2Vec2 moveTarget{0.0f, 0.0f};
    float rotationTarget = 0.0f;          // radians
    bool isInterpolated = false;          // counted in the world while live
    bool isShowingBlend = false;          // the transform shows an interpolated pose
    b2Vec2 previousPosition{0.0f, 0.0f};  // pose before the last step, for interpolation
    float previousAngle = 0.0f;
    b2Vec2 savedVelocity{0.0f, 0.0f};
    float savedAngularVelocity = 0.0f;
    bool hasComplained = false;  // a non-finite transform was reported once
};

}  // namespace engine::detail
