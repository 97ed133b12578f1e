#pragma once
// A particle effect that plays only inside a UI rectangle (a reward glow behind a scrolling
// cell): on its first frame the particles stop, then every frame they start once when the
// system's position lies strictly inside the rectangle and stop once when it leaves.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class ParticleMask : public engine::Component {
public:
    // Authored: the object whose UI rectangle is the mask.
    engine::GameObject* maskObject = nullptr;

    // Runtime.
    engine::RectTransform* maskRect = nullptr;    // found on maskObject at start
    engine::ParticleSystem* particles = nullptr;  // found on the same object at start
    bool isPlaying = false;

    void Start() override;
    void Update() override;
};
