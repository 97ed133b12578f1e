#pragma once
// Makes its toggles exclusive: switching one on switches the others off. Unless switching off
// is allowed, clicking the toggle that is on leaves it on.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

namespace detail {
struct UIRegistration;
}

struct ToggleGroupDef {
    bool isSwitchOffAllowed = false;
};

class ToggleGroup final : public Component {
public:
    explicit ToggleGroup(ToggleGroupDef def = {}) : def(def) {}

    bool IsSwitchOffAllowed() const { return def.isSwitchOffAllowed; }
    void SetSwitchOffAllowed(bool allowed) { def.isSwitchOffAllowed = allowed; }

    bool AnyTogglesOn() const;
    // The first toggle that is on, null when none is.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

    // Toggles join while they are switched on and name this group.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // `toggle` went on: every other one goes off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

    bool WantsUpdates() const override { return false; }

private:
    friend struct detail::UIRegistration;

    ToggleGroupDef def;
    std::vector<Toggle*> toggles;
};

}  // namespace engine
