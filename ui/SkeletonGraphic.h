#pragma once
// A skeleton drawn in the UI: its root at the centre of the object's rect, `unitSize` canvas
// units per skeleton unit. The animation state advances every frame on scaled time and calls its
// listeners there; the skeleton is posed just before it is drawn.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetPath.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {
class AnimationState;
class Skeleton;
class TrackEntry;
struct SkeletonData;
}  // namespace engine

class SkeletonGraphic : public engine::Graphic {
public:
    SkeletonGraphic();
    ~SkeletonGraphic() override;

    // Authored.
    engine::AssetPath skeletonDataAsset;
    float unitSize = 100.0f;  // canvas units per skeleton unit, > 0
    engine::Color color = engine::kWhite;
    bool isRaycastTarget = false;

    // Built on first use if the component has not woken yet.
    engine::AnimationState& AnimationState();
    engine::Skeleton& Skeleton();

    // Plays `intro` once on track 0, then `loop` looping from the moment the intro completes.
    // Calling it again (or setting another animation) drops the pending switch to the loop.
    void PlayThenLoop(std::string_view intro, std::string_view loop);

    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color value) override { color = value; }
    bool IsRaycastTarget() const override { return isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) override { isRaycastTarget = isTarget; }
    void Draw(const engine::UIDrawContext& context) override;

    void Awake() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

private:
    void Initialize();

    std::shared_ptr<const engine::SkeletonData> data;
    std::unique_ptr<engine::Skeleton> skeleton;
    std::unique_ptr<engine::AnimationState> state;
    int introListener = -1;
};
