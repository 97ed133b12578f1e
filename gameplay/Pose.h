#pragma once
// A group of pictures and skeletal animations inside a level, faded in or out as one: the pose
// shown while playing (isBefore) and the ones shown after a win or a loss.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class SkeletonAnimation;
}  // namespace engine

class Pose : public engine::Component {
public:
    // Authored.
    std::vector<engine::GameObject*> effect;  // switched on once a skeleton has faded in
    float duration = 0.25f;                   // fade time, seconds
    bool isBefore = false;                    // the pose visible while playing

    // Gathered from the children on the first frame.
    std::vector<engine::SpriteRenderer*> sprites;
    std::vector<engine::SkeletonAnimation*> skeletons;

    void FadeIn();
    void FadeOut();
    void Hide();

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void Gather();
    void SetEffectsActive(bool active);

    bool hasGathered = false;
};
