#pragma once
// The play screen's bonus-level button: on every fourth level (one not yet left for a bonus
// level) it slides in from hidePos to showPos 2 s after the level loads, over 0.2 s, and slides
// back 7 s after arriving. A granted video starts the bonus level.

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

class BtnLevelBonus final : public engine::Component {
public:
    static constexpr int kEveryLevels = 4;
    static constexpr float kShowDelay = 2.0f;
    static constexpr float kStayTime = 7.0f;
    static constexpr float kSlideTime = 0.2f;

    // Authored (layout): markers whose positions the button takes.
    engine::GameObject* showPos = nullptr;
    engine::GameObject* hidePos = nullptr;

    void CheckAndShow();
    void Hide();
    void OnClick();
    // Whether it is on the screen or on its way there.
    bool IsShowing() const;

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    // Starts moving to the marker (at once for no duration); the slide, or an empty tween.
    engine::Tween MoveTo(engine::GameObject* marker, float duration);
    void SlideIn();

    engine::Tween coShow;  // the pending delayed action, if any
    engine::Tween slide;
};
