/*
 * Builds a skeleton and an animation state from shared skeleton data on first need and renders
 * them inside the UI. Update only advances the state; Draw applies it to the skeleton, computes
 * the world transforms and then appends the result to the draw list, and that order matters.
 * Awake, Draw and both accessors go through Initialize.
 */
#include "ui/SkeletonGraphic.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/math/Affine2.h"
#include "engine/render/DrawSpace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/SkeletonDataCache.h"
#include "engine/scenerender/SkeletonDrawing.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIDrawContext.h"

// Defined here because destroying the unique_ptr members needs the complete Skeleton and
// AnimationState types, which the header only declares.
SkeletonGraphic::SkeletonGraphic() = default;
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::Initialize() {
    // The skeleton doubles as the built flag, so later calls keep the running animation.
    if (skeleton) return;
    const std::string user = "SkeletonGraphic on '" + GetGameObject().Path() + "'";
    if (skeletonDataAsset.IsEmpty()) {
        engine::LogError(user + ": field skeletonDataAsset is empty; showing nothing");
        // Empty data rather than null, so the accessors still have objects to return by reference.
        data = std::make_shared<engine::SkeletonData>();
    } else {
        data = engine::SkeletonDataCache::Load(skeletonDataAsset.path, user);
    }
    if (unitSize <= 0.0f) {
        engine::LogWarning(user + ": field unitSize must be above 0; using 100");
        unitSize = 100.0f;
    }
    skeleton = std::make_unique<engine::Skeleton>(data);
    state = std::make_unique<engine::AnimationState>(data);
}

engine::AnimationState& SkeletonGraphic::AnimationState() {
    Initialize();
    return *state;
}

engine::Skeleton& SkeletonGraphic::Skeleton() {
    Initialize();
    return *skeleton;
}

void SkeletonGraphic::Awake() {
    Initialize();
}

void SkeletonGraphic::Update() {
    const float dt = GetScene().GetClock().DeltaTime();
    // A negative step counts as zero, so the animation does not run backwards.
    AnimationState().Update(dt > 0.0f ? dt : 0.0f);
}

void SkeletonGraphic::Draw(const engine::UIDrawContext& context) {
    Initialize();
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransforms();
    const engine::Color tint = color.WithAlpha(color.a * context.alpha);
    if (tint.a <= 0.0f) return;
    // Puts the skeleton's origin at the rect's centre and scales around it: with unitSize 100, a
    // point 2 units to the right lands 200 canvas units from the centre.
    const engine::Affine2 toScreen =
        context.localToScreen *
        engine::Affine2::FromTRS(context.rect.Center(), 0.0f, engine::Vec2{unitSize, unitSize});
    engine::AppendSkeletonToDrawList(*context.list, *skeleton, toScreen, engine::DrawSpace::Screen,
                                     context.sort, tint, context.clip);
}

void SkeletonGraphic::PlayThenLoop(std::string_view intro, std::string_view loop) {
    engine::AnimationState& anim = AnimationState();
    // A listener still waiting from an earlier call is removed first, as its id is about to be
    // overwritten.
    if (introListener >= 0) anim.RemoveListener(introListener);
    introListener = -1;
    // Held weakly, so the listener can recognise its own intro without keeping the entry alive;
    // completions of other entries are ignored.
    std::weak_ptr<engine::TrackEntry> introEntry = anim.SetAnimation(0, intro, false);
    engine::Ref<SkeletonGraphic> self(this);
    engine::AnimationListener listener;
    listener.OnComplete = [self, introEntry, loop = std::string(loop)](engine::TrackEntry& done) {
        if (!self || &done != introEntry.lock().get()) return;
        engine::AnimationState& state = self->AnimationState();
        state.SetAnimation(0, loop, true);
        state.RemoveListener(self->introListener);
        self->introListener = -1;
    };
    introListener = anim.AddListener(std::move(listener));
}
