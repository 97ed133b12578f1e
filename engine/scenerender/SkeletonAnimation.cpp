/*
 * Builds a skeleton and its animation state on first need, then advances, poses and draws them.
 * Awake, Collect and the accessors all go through Initialize, so calls made before the component
 * wakes work too. Update only moves the state's time on; LateUpdate applies the result to the
 * bones, and Collect draws the bones as they then stand.
 */
#include "engine/scenerender/SkeletonAnimation.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/SkeletonDataCache.h"
#include "engine/scenerender/SkeletonDrawing.h"

namespace engine {

// The base is initialised before the members, so def.sorting is read before the parameter is moved
// from.
SkeletonAnimation::SkeletonAnimation(SkeletonAnimationDef def)
    : Renderer(def.sorting), def(std::move(def)) {}

// Defined here because the header only forward-declares Skeleton and AnimationState, and
// unique_ptr needs the complete types to delete them.
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Awake() {
    Initialize();
}

void SkeletonAnimation::Initialize() {
    // Makes repeated calls harmless: an animation set before Awake is not replaced by
    // animationName when Awake runs.
    if (skeleton) return;
    const std::string user = "SkeletonAnimation on '" + GetGameObject().Name() + "'";
    if (def.skeletonDataAsset.IsEmpty()) {
        LogError(user + ": field skeletonDataAsset is empty; showing nothing");
        // Empty data instead of null lets the skeleton and the state be built as usual, so the
        // accessors can still return references.
        data = std::make_shared<SkeletonData>();
    } else {
        data = SkeletonDataCache::Load(def.skeletonDataAsset.path, user);
    }
    skeleton = std::make_unique<Skeleton>(data);
    state = std::make_unique<AnimationState>(data);
    skeleton->SetFlip(def.initialFlipX, def.initialFlipY);
    // The runtime logs an unknown skin or animation with the skeleton's file.
    if (!def.initialSkinName.empty() && def.initialSkinName != "default")
        skeleton->SetSkin(def.initialSkinName);
    if (!def.animationName.empty()) state->SetAnimation(0, def.animationName, def.loop);
    // Poses at once, so the bones have world transforms even if the skeleton is drawn before its
    // first LateUpdate.
    Pose();
}

void SkeletonAnimation::Pose() {
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransforms();
}

Skeleton& SkeletonAnimation::GetSkeleton() {
    Initialize();
    return *skeleton;
}

AnimationState& SkeletonAnimation::GetAnimationState() {
    Initialize();
    return *state;
}

const std::shared_ptr<const SkeletonData>& SkeletonAnimation::Data() {
    Initialize();
    return data;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name,
                                                            bool loop) {
    return GetAnimationState().SetAnimation(track, name, loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name,
                                                            bool loop, float delay) {
    return GetAnimationState().AddAnimation(track, name, loop, delay);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    return GetAnimationState().SetEmptyAnimation(track, mixDuration);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) {
    return GetAnimationState().GetCurrent(track);
}

void SkeletonAnimation::ClearTrack(int track) {
    GetAnimationState().ClearTrack(track);
}

int SkeletonAnimation::AddListener(AnimationListener listener) {
    return GetAnimationState().AddListener(std::move(listener));
}

void SkeletonAnimation::RemoveListener(int id) {
    GetAnimationState().RemoveListener(id);
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    return GetSkeleton().SetSkin(name);
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    return GetSkeleton().SetAttachment(slot, attachment);
}

float SkeletonAnimation::GetAlpha() const {
    // Being const, this cannot build the skeleton; it reports full alpha until one exists.
    return skeleton ? skeleton->Alpha() : 1.0f;
}

void SkeletonAnimation::SetAlpha(float alpha) {
    GetSkeleton().SetAlpha(alpha);
}

void SkeletonAnimation::Update() {
    float dt = GetScene().GetClock().DeltaTime() * def.timeScale;
    // Time never runs backwards: with timeScale -1 a delta of 0.02 becomes -0.02 and is passed on
    // as 0, which holds the pose.
    GetAnimationState().Update(dt > 0.0f ? dt : 0.0f);
}

void SkeletonAnimation::LateUpdate() {
    Pose();
}

void SkeletonAnimation::Collect(DrawList& list) {
    Initialize();
    AppendSkeletonToDrawList(list, *skeleton, GetTransform().LocalToWorld(), DrawSpace::World,
                             Sorting());
}

}  // namespace engine
