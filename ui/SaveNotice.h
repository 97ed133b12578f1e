#pragma once
// The notice that progress is not being saved: a small banner over the screens, shown while the
// settings store holds writes its file would not take (read-only, full disk). Writes retry by
// themselves; while the banner shows, the store is also asked to retry every kRetryInterval
// seconds of unscaled time, so room made on the disk ends the notice without waiting for the next
// coin or level.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

class SaveNotice : public engine::Component {
public:
    static constexpr float kRetryInterval = 5.0f;  // seconds, unscaled

    // Authored: the banner, shown exactly while progress is not being saved.
    engine::GameObject* banner = nullptr;

    void Start() override;
    void Update() override;

private:
    float sinceRetry = 0.0f;
    void Show(bool isShown);
};
