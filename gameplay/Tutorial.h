#pragma once
// The tutorial hand of a level: once shown, it grows at its start point, fades in, travels along
// the hint path, fades out and starts again after a pause, for as long as the tutorial lives.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
class SpriteRenderer;
class LineRenderer;
}  // namespace engine

class Tutorial : public engine::Component {
public:
    // Authored.
    engine::GameObject* hintObj = nullptr;  // optional, shown with the tutorial
    engine::GameObject* hand = nullptr;     // optional
    engine::SpriteRenderer* handSprite = nullptr;
    engine::Transform* startPoint = nullptr;
    std::vector<engine::GameObject*> dots;         // not used
    engine::LineRenderer* lineRenderer = nullptr;  // its positions are the hand's route

    bool completeCycle = false;

    static constexpr float kGrowTime = 0.25f;
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kSecondsPerPoint = 0.02f;
    static constexpr float kPauseBetweenCycles = 1.25f;

    void ShowTutorial();
    void HideTutorial();
    void EnableHand();
    void DisableHand();

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine HandLoop();
    void StartCycle();
    void StopHandTweens();

    engine::RoutineId handLoop = 0;
    engine::Ref<engine::GameObject> handRef;
    engine::Ref<engine::SpriteRenderer> handSpriteRef;
};
