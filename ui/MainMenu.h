#pragma once
// The home screen: the animated logo, Play, the entry buttons of the store, rooms, spin,
// challenges, daily reward and free coins, and a settings button that fans out the music, sound
// and privacy buttons.
//
// Settings fan:   collapsed --OnClickSetting--> fanning out (0.5 s, presses ignored) --> shown
//                 shown     --OnClickSetting--> collapsing  (0.5 s, presses ignored) --> collapsed
// Every open collapses it at once, without animation.

#include <vector>

#include "engine/assets/AssetPath.h"
#include "ui/BaseUI.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class SkeletonGraphic;

class MainMenu : public BaseUI {
public:
    static MainMenu* instance;

    static constexpr float kSettingAnimTime = 0.5f;  // seconds the fan ignores presses
    static constexpr float kLogoBeginDelay = 0.25f;
    static constexpr float kLogoCalibrationOffset = 150.0f;
    static constexpr float kCrossAdsDelay = 0.5f;

    // Authored.
    engine::GameObject* logo = nullptr;
    SkeletonGraphic* logoAnim = nullptr;
    engine::GameObject* crossAds = nullptr;  // the cross-promotion slot
    engine::GameObject* btnCoinRewardVideo = nullptr;
    int coinRewardAmount = 50;  // coins the free-coins button pays
    std::vector<engine::GameObject*> listSettingButton;
    engine::Image* soundImage = nullptr;
    engine::AssetPath soundEnableSprite, soundDisableSprite;
    engine::Image* musicImage = nullptr;
    engine::AssetPath musicEnableSprite, musicDisableSprite;
    engine::GameObject* btnPlay = nullptr;
    engine::GameObject* btnStore = nullptr;
    engine::GameObject* btnRoom = nullptr;
    engine::GameObject* btnSpin = nullptr;
    engine::GameObject* btnChallenge = nullptr;
    engine::GameObject* btnDailyReward = nullptr;
    engine::GameObject* btnSetting = nullptr;
    engine::GameObject* btnMusic = nullptr;
    engine::GameObject* btnSound = nullptr;
    engine::GameObject* btnPrivacyPolicy = nullptr;
    engine::GameObject* btnEndless = nullptr;  // the endless runner, once every level is passed

    // Runtime.
    bool settingGroupShowing = false;
    bool isPlaySettingAnim = false;

    void OnClickPlay();
    void OnClickStore();
    void OnClickBtnRoom();
    void OnClickSpin();
    void OnClickChallenge();
    void OnClickBtnDailyReward();
    void OnClickCoinRewardVideo(int amount);
    void OnClickSetting();
    void OnClickMusic();
    void OnClickSound();
    void OnClickPrivacyPolicy();
    void OnClickEndless();

    void SetupLogo();
    void ZoomOutSetting();
    void ZoomInSetting();
    void ResetZoomSetting();
    void UpdateSoundFace();
    void UpdateMusicFace();
    void UpdateEndlessButton();

    void OnOpen() override;
    void OnClose() override;
    // The back key: folds the settings fan when it is out, else asks before quitting.
    void OnBack() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return true; }

private:
    void WireButtons();
    void PlaySettingFan(bool isShowing);
};
