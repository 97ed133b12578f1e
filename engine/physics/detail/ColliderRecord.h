#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/math/Affine2.h"

namespace engine {
class Collider2D;
}

namespace engine::detail {

class WorldImpl;
struct BodyRecord;

// The Box2D side of a Collider2D.
struct ColliderRecord {
    Collider2D* owner = nullptr;
    WorldImpl* world = nullptr;
    uint32_t id = 0;             // never reused, names the collider in pair keys
    bool hasComplained = false;  // a non-finite transform was reported once
    std::vector<b2Fixture*> fixtures;
    BodyRecord* host = nullptr;  // the rigidbody the fixtures sit on
    b2Body* body = nullptr;      // host's body or ownBody
    b2Body* ownBody = nullptr;   // static body of its own when there is no host
    Affine2 shapeFrame;          // object local space -> body space, as last built
    Affine2 synced;              // own body: the transform's world matrix at the last sync
    bool isLive = false;
    std::vector<uint32_t> ignoredPartners;
};

}  // namespace engine::detail
