#pragma once
// A tween authored on a UI object and played by its id: the object's scale and anchored position
// go from their "from" values to their "to" values. An object may carry several, each with its own
// id ("In", "Out"); restarting one stops the others on the object first.

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

class UITweenAnimation : public engine::Component {
public:
    // Authored.
    std::string id;
    engine::Vec2 fromScale{1.0f, 1.0f};
    engine::Vec2 toScale{1.0f, 1.0f};
    bool isMoving = false;  // also move the anchored position
    engine::Vec2 fromPosition;
    engine::Vec2 toPosition;
    float duration = 0.3f;  // seconds, > 0
    float delay = 0.0f;
    std::string ease = "OutBack";

    // Plays from the "from" values, whatever was running before.
    void DORestart();
    void DOKill();
    bool IsPlaying() const;

    // Restarts every animation with `id` on `object`; returns how many.
    static int DORestartById(engine::GameObject& object, const std::string& id);

    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Tween scaleTween;
    engine::Tween moveTween;
};
