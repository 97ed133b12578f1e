#pragma once
// A door that opens and shuts every 2 s until the level is won or lost.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class TrapDoorSpecialLevel1 : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::GameObject> doorClose;
    engine::Ref<engine::GameObject> doorOpen;

    // Runtime.
    bool isOpen = false;

    // Opens a shut door, shuts an open one.
    void ActiveDoor();

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine Cycle();
    void Show();
};
