/*
 * Keeps world values cached and computes them on demand. Local setters store the new value and
 * mark this transform and its descendants dirty; the world getters call Refresh, which brings the
 * parent chain up to date first. World setters convert into the parent's space and then use the
 * local setters, so they invalidate the same way.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* p = owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec2 s) {
    localScale = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    if (isDirty) return;  // descendants were marked when this one was
    isDirty = true;
    for (GameObject* child : owner.Children())
        child->GetTransform().MarkDirty();
}

void Transform::Refresh() const {
    if (!isDirty) return;
    Affine2 local = Affine2::FromTRS(localPosition.xy(), localRotation, localScale);
    if (Transform* parent = Parent()) {
        // Refreshing the parent first means no clean transform sits below a dirty one, which
        // MarkDirty's early return relies on.
        world = parent->LocalToWorld() * local;
        worldZ = parent->Position().z + localPosition.z;
        // Degrees add without wrapping: 20 under a parent at 350 reads 370.
        worldRotation = parent->Rotation() + localRotation;
    } else {
        world = local;
        worldZ = localPosition.z;
        worldRotation = localRotation;
    }
    isDirty = false;
}

const Affine2& Transform::LocalToWorld() const {
    Refresh();
    return world;
}

Vec3 Transform::Position() const {
    Refresh();
    return {world.tx, world.ty, worldZ};
}

float Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

Vec2 Transform::LossyScale() const {
    Refresh();
    float sx = std::sqrt(world.a * world.a + world.b * world.b);
    float sy = std::sqrt(world.c * world.c + world.d * world.d);
    // Lengths lose the sign, so the determinant restores it. An unparented scale of (2, -3) comes
    // back intact, but (-2, -3) has a positive determinant and reads (2, 3).
    if (world.Determinant() < 0) {
        // Mirrored: keep the sign on the axis that was negative locally, else on x.
        if (localScale.y < 0 && localScale.x >= 0)
            sy = -sy;
        else
            sx = -sx;
    }
    return {sx, sy};
}

void Transform::SetPosition(Vec3 p) {
    if (Transform* parent = Parent()) {
        Vec2 local = parent->InverseTransformPoint(p.xy());
        // Undoes Refresh's sum, as z ignores scale: 5 under a parent at 2 stores 3.
        SetLocalPosition(Vec3{local, p.z - parent->Position().z});
    } else {
        SetLocalPosition(p);
    }
}

void Transform::SetRotation(float degrees) {
    Transform* parent = Parent();
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

}  // namespace engine
