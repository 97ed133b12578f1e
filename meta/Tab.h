#pragma once
// A tab button of the store: its two looks and the store page it shows while active.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
class StorePage;

class Tab final : public engine::Component {
public:
    // Authored (the store layout).
    engine::GameObject* tabActive = nullptr;
    engine::GameObject* tabInactive = nullptr;
    StorePage* storePage = nullptr;

    // Runtime.
    bool isActive = false;

    void OnActive();
    void OnInactive();
    // Shows the look of isActive and opens or closes the store page to match.
    void UpdateUI();

    bool WantsUpdates() const override { return false; }
};
