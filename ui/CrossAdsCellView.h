#pragma once
// The level-select footer: a cross-promotion slot, shown from the footer's first frame.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class CrossAdsCellView : public engine::Component {
public:
    engine::GameObject* crossAds = nullptr;  // authored

    void Start() override;
    bool WantsUpdates() const override { return false; }
};
