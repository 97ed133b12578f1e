#pragma once
// One trophy gift on the trophy bar: it opens ("on") once the day's trophy points reach its
// threshold, and pays its coins with the coin fly when pressed, once a day.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine
class SkeletonGraphic;
class DailyQuestController;

class DailyQuestTrophy final : public engine::Component {
public:
    static constexpr std::string_view ClaimKeyPrefix = "TrophyID";

    // Authored.
    SkeletonGraphic* _giftSkeleton = nullptr;  // animations "on" and "off"
    engine::GameObject* _button = nullptr;
    int _point = 0;  // threshold in trophy points; also the claim's identity
    int _coinEarn = 0;

    // Runtime.
    DailyQuestController* owner = nullptr;

    bool CanClaim() const;
    bool IsClaim() const;
    void SetIsClaim(bool value);
    void ResetTrophy();
    void UpdateUI();
    void OnTrophyClick();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    std::string ClaimKey() const;
    std::string shownAnimation;
};
