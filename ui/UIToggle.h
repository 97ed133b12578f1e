#pragma once
// An on/off switch that shows one set of objects while on and another while off (a tab's lit and
// dim looks, a sound switch's icons). Its owner calls OnToggleChange after the toggle's state
// changes; IsOn sets the toggle and the objects together.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class UIToggle : public engine::Component {
public:
    // Authored (layout).
    engine::Toggle* _toggle = nullptr;
    std::vector<engine::GameObject*> _objsOn;
    std::vector<engine::GameObject*> _objsOff;

    engine::Toggle* Toggle() const { return _toggle; }

    void OnToggleChange();
    void IsOn(bool on);

    bool WantsUpdates() const override { return false; }
};
