#pragma once
// A full-screen screen. One is shown at a time: a screen change closes one and opens the next,
// normally under UIController's fade curtain. The screen's object name is its class name
// ("GamePlay", "Win"), which scripts and the state dump use.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class BaseUI : public engine::Component {
public:
    engine::GameObject* container = nullptr;  // authored: the screen's root, active while shown

    // Derived screens call the base version.
    virtual void OnOpen();
    virtual void OnClose();
    // The back key while this screen is up and no popup is open: one step back, as the screen's
    // own back button goes. Screens with nowhere to go ignore it.
    virtual void OnBack() {}
    bool IsOpen() const;

    bool WantsUpdates() const override { return false; }
};
