#pragma once
// One quest row: its goal, a progress bar and one of three buttons — go and play while the goal
// is not reached, claim once it is, a done tick after the claim. Its object is named after its
// type ("WinTheGame").

#include <string>

#include "engine/scene/Component.h"
#include "gameplay/IDailyQuests.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class DailyQuestController;

class DailyQuestItemView final : public engine::Component {
public:
    static constexpr std::string_view ClaimKeyPrefix = "DailyQuestID";

    // Authored.
    int ID = 0;
    DailyQuestType Type = DailyQuestType::LoginToTheGame;
    int _pointEarned = 0;
    int _amount = 1;
    engine::Image* _progressImage = nullptr;
    engine::Text* _progressText = nullptr;  // "2/3"
    engine::GameObject* _btnClaim = nullptr;
    engine::GameObject* _btnGoto = nullptr;
    engine::GameObject* _btnTick = nullptr;

    // Runtime.
    int earned = 0;
    DailyQuestController* owner = nullptr;

    bool CanClaim() const { return !IsClaim() && earned >= _amount; }
    bool IsClaim() const;
    void SetIsClaim(bool value);
    void ResetQuest();
    void UpdateUI();
    void OnClaimButtonClick();
    void OnGotoButtonClick();

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    std::string ClaimKey() const;
};
