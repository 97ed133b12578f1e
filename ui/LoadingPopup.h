#pragma once
// The start-up loading overlay: the bar fills over `duration`, then the overlay fades away and
// the completion runs without waiting for the fade.

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class CanvasGroup;
}  // namespace engine

class LoadingPopup : public engine::Component {
public:
    static constexpr float kFadeOutTime = 0.5f;

    // Authored (layout).
    engine::CanvasGroup* container = nullptr;
    engine::GameObject* logo = nullptr;
    engine::Image* slider = nullptr;  // its fill amount shows progress
    float duration = 1.5f;            // seconds the bar takes to fill

    bool isDone = false;

    void Run(Callback<> callback);

    void Start() override;
    bool WantsUpdates() const override { return false; }
};
