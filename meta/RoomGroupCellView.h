#pragma once
// One group tab of the room popup: its switch, the panel of the group's cells and the look of
// the selected tab, both shown exactly while the switch is on.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class RoomGroupCellView : public engine::Component {
public:
    // Authored.
    engine::Toggle* toggle = nullptr;
    engine::GameObject* tab = nullptr;
    engine::GameObject* toggleOnObj = nullptr;

    bool IsToggleOn() const;
    void HandleToggle();

    bool WantsUpdates() const override { return false; }
};
