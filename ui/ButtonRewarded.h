#pragma once
// The face of a button that plays a rewarded video: availableObject while a video is ready,
// unavailableObject otherwise, switching by itself (checked every frame) as soon as one loads.
// A press checks again, so the face follows the next video.

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ButtonRewarded final : public engine::Component {
public:
    // Authored (layout).
    engine::GameObject* availableObject = nullptr;
    engine::GameObject* unavailableObject = nullptr;

    void OnClick();

    void Start() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

private:
    void CheckAvailable();
    void ShowFace(bool isAvailable);

    engine::Button* button = nullptr;
    bool isWaiting = false;
};
