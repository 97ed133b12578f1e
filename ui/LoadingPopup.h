#pragma once
// The start-up loading overlay: the bar fills over `duration` along `animationCurve`, then the
// logo hides, the overlay fades away over 0.5 s and the completion runs without waiting for the
// fade; once faded the overlay's object goes off.

#include <string>

#include "core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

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
    engine::Image* slider = nullptr;        // its fill amount shows progress
    float duration = 1.5f;                  // seconds the bar takes to fill, >= 0
    std::string animationCurve = "Linear";  // easing name of the fill ("OutQuad", "in-out-sine")

    bool isDone = false;

    void Run(Callback<> callback);

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Ease curve = engine::Ease::Linear;
};
