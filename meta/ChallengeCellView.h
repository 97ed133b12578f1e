#pragma once
// One rung of the challenge ladder, with a = the playable rung and l = the last passed one:
//
//   day = a, a != l   today's rung: current look, playable; its gift Lock (Pass if collected)
//   day > a           locked; day a + 1 counts down to midnight ("HH:MM:SS")
//   otherwise         passed: pass look and tick, replayable; its gift Unlock (Pass if collected)
//
// A rung whose challenge level is missing from the assets stays locked (logged once).

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ChallengeGift;
class ChallengePopup;

class ChallengeCellView final : public engine::Component {
public:
    static constexpr float kCountdownStep = 1.0f;

    // Authored.
    int day = 1;
    ChallengeGift* gift = nullptr;
    engine::Image* image = nullptr;
    engine::AssetPath passSprite, currentSprite, lockSprite;
    engine::GameObject* button = nullptr;
    engine::GameObject* icon = nullptr;
    engine::GameObject* passObj = nullptr;
    engine::GameObject* remainingObj = nullptr;
    engine::GameObject* lockObj = nullptr;  // the padlock of a locked rung
    engine::Text* remainTimeText = nullptr;
    engine::Text* dayText = nullptr;

    // Runtime.
    ChallengePopup* owner = nullptr;

    static bool IsGiftPass(int day);
    // "HH:MM:SS" from now to today 23:59:59.
    static std::string RemainingText();
    bool HasLevel() const;
    void UpdateUI();
    void UpdateRemainingText();
    void OnItemClick();

    void Awake() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

private:
    bool isCountingDown = false;
    float untilNextCount = 0.0f;
    mutable int hasLevel = -1;  // -1 not looked up yet
};
