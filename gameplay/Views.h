#pragma once
// The one way level play reaches the controller and its views. The views live in ui/, which
// level play does not include: the composition root installs how to find the UI root, and every
// accessor gives null while there is none (a scene built without its UI), so callers skip it.

#include <functional>

#include "engine/scene/GameObject.h"
#include "gameplay/GameController.h"
#include "gameplay/IPlayScreen.h"
#include "gameplay/IScreens.h"

void InstallScreens(std::function<IScreens*()> lookup);

IScreens* Screens();

inline GameController* Controller() {
    return GameController::instance;
}

inline Level* CurrentLevel() {
    return Controller() ? Controller()->currentLevel : nullptr;
}

inline IPlayScreen* PlayScreen() {
    IScreens* screens = Screens();
    return screens ? screens->PlayScreen() : nullptr;
}

// The popup behind a port (ISuggestionPopup...), found by the class name the port gives.
template <typename Port>
Port* FindPopup() {
    IScreens* screens = Screens();
    engine::GameObject* popup = screens ? screens->FindPopup(Port::kClassName) : nullptr;
    return popup ? popup->GetComponent<Port>() : nullptr;
}
