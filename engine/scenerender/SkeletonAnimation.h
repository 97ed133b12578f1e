#pragma once
// A skeleton in the world: one posed Skeleton and its AnimationState over shared data loaded by
// resource path ("Skeletons/test_head" → <assets>/Skeletons/test_head.json, see
// SkeletonDataCache). It is built when the component wakes, with the initial skin and, when
// animationName is set, that animation on track 0. Each frame Update advances the state on
// scaled time (listeners run there), LateUpdate poses the skeleton, and the renderer draws its
// slots as sprites at the object's transform. An IAlpha: fades drive the skeleton's alpha.

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationListener.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/AssetPath.h"
#include "engine/scenerender/Renderer.h"
#include "engine/tween/IAlpha.h"

namespace engine {

class AnimationState;
class Skeleton;
struct SkeletonData;

struct SkeletonAnimationDef {
    AssetPath skeletonDataAsset;
    std::string initialSkinName;  // empty or "default": the default skin only
    std::string animationName;    // played on track 0 at start; empty: the setup pose
    bool loop = false;
    float timeScale = 1.0f;  // multiplies the frame's scaled delta; 0 holds the pose
    bool initialFlipX = false;
    bool initialFlipY = false;
    DrawOrder sorting;
};

class SkeletonAnimation final : public Renderer, public IAlpha {
public:
    explicit SkeletonAnimation(SkeletonAnimationDef def = {});
    ~SkeletonAnimation() override;

    // Built on first use if the component has not woken yet.
    Skeleton& GetSkeleton();
    AnimationState& GetAnimationState();
    const std::shared_ptr<const SkeletonData>& Data();

    // The usual calls on the state and the skeleton, for code that does not need either header.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop,
                                             float delay = 0.0f);
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    std::shared_ptr<TrackEntry> GetCurrent(int track);
    void ClearTrack(int track);
    int AddListener(AnimationListener listener);
    void RemoveListener(int id);
    bool SetSkin(std::string_view name);
    bool SetAttachment(std::string_view slot, std::string_view attachment);

    float TimeScale() const { return def.timeScale; }
    void SetTimeScale(float scale) { def.timeScale = scale; }
    const std::string& AnimationName() const { return def.animationName; }
    const std::string& SkeletonDataAsset() const { return def.skeletonDataAsset.path; }

    float GetAlpha() const override;
    void SetAlpha(float alpha) override;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    bool WantsUpdates() const override { return true; }

private:
    friend struct detail::SceneRenderInternals;
    void Collect(DrawList& list) override;
    void Initialize();
    // Applies the state and refreshes the bones' world transforms.
    void Pose();

    SkeletonAnimationDef def;
    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
};

}  // namespace engine
