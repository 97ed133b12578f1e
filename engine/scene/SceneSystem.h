#pragma once
// A per-scene service stepped by the frame loop: physics, tweens, audio, rendering.

namespace engine {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After the components' FixedUpdate, once per fixed step of `dt` seconds.
    virtual void FixedStep(float /*dt*/) {}
    // After Update and routines, with the frame's scaled and real deltas.
    virtual void Update(float /*dt*/, float /*unscaledDt*/) {}
    // After the components' LateUpdate.
    virtual void LateUpdate() {}
    // The game is closing; objects still exist.
    virtual void OnQuit() {}
};

}  // namespace engine
