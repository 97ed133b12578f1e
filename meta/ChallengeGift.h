#pragma once
// A gift box on a challenge rung: Lock (not earned) -> Unlock (its rung passed, "idle", can be
// pressed) -> Pass (collected, "unlock"), never back. Collecting plays "click", and 1.6 s later
// records the gift and flies its coins.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine
class SkeletonGraphic;
class ChallengeCellView;

class ChallengeGift final : public engine::Component {
public:
    enum class State { Pass = 0, Unlock = 1, Lock = 2 };
    static constexpr float kCollectDelay = 1.6f;

    // Authored.
    int coinEarned = 0;
    SkeletonGraphic* skeleton = nullptr;  // "lock", "idle", "unlock", "click"
    engine::GameObject* button = nullptr;

    // Runtime.
    ChallengeCellView* cell = nullptr;
    State state = State::Lock;
    bool isCollecting = false;

    void UpdateUI(State newState);
    void Collect();

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};
