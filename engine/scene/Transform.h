#pragma once
// Position, rotation and scale of a GameObject relative to its parent. Rotation is in degrees
// about the view axis (counter-clockwise); z only orders drawing and camera depth.
// World values are cached and recomputed after a change to this transform or an ancestor.

#include "engine/math/Affine2.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}

    GameObject& GetGameObject() const { return owner; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 p);
    void SetLocalPosition(Vec2 p) { SetLocalPosition(Vec3{p, localPosition.z}); }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 s);
    void SetLocalScale(float s) { SetLocalScale(Vec2{s, s}); }

    Vec3 Position() const;
    float Rotation() const;
    // The scale along the object's own axes in the world (sign kept for mirroring).
    Vec2 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetPosition(Vec2 p) { SetPosition(Vec3{p, Position().z}); }
    void SetRotation(float degrees);

    const Affine2& LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    // Called by the hierarchy when an ancestor moved or the parent changed.
    void MarkDirty();

private:
    void Refresh() const;

    GameObject& owner;
    Vec3 localPosition;
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};

    mutable Affine2 world;
    mutable float worldZ = 0.0f;
    mutable float worldRotation = 0.0f;
    mutable bool isDirty = true;
};

}  // namespace engine
