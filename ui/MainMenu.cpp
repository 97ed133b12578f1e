/*
 * Runs the home screen: it wires the buttons, keeps the logo, sound faces and endless button
 * current, and hands presses on to other screens. Entry buttons such as the store and spin go
 * through the UI root's action slots, while Play and Endless close the menu themselves under the
 * fade curtain. Start and OnOpen repeat much of the same refresh, one for the first showing and
 * one for each return. Two flags steer the settings fan: one for the side it is on or moving to,
 * one for whether it is still moving. Delayed and curtain callbacks that use the menu hold a
 * reference and test it first.
 */
#include "ui/MainMenu.h"

#include <string>

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "services/Bridge.h"
#include "ui/BasePopup.h"
#include "ui/GamePlay.h"
#include "ui/SkeletonGraphic.h"
#include "ui/UIController.h"
#include "ui/UITweenAnimation.h"
#include "ui/UIWiring.h"

MainMenu* MainMenu::instance = nullptr;

namespace {

MenuActions* Actions() {
    return UI() ? &UI()->menuActions : nullptr;
}

// Runs an open action of a screen built elsewhere, or logs that the screen is not there yet.
template <typename... Args>
void Run(Callback<Args...> MenuActions::*slot, const char* what, Args... args) {
    MenuActions* actions = Actions();
    if (!actions || !(actions->*slot)) {
        engine::LogInfo(std::string("MainMenu: ") + what + " is not in this build yet");
        return;
    }
    (actions->*slot)(args...);
}

// The checks the daily features run while the menu is up: silent while absent.
template <typename... Args>
void Check(Callback<Args...> MenuActions::*slot, Args... args) {
    if (MenuActions* actions = Actions()) (actions->*slot)(args...);
}

// Takes a pointer to member, so the clip's path is read from the live controller at the moment of
// playing.
void PlayClip(engine::AssetPath SoundController::*clip) {
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->*clip);
}

void SetFace(engine::Image* image, bool isEnabled, const engine::AssetPath& enabled,
             const engine::AssetPath& disabled) {
    if (image) image->SetSprite(isEnabled ? enabled : disabled);
}

}  // namespace

// --- Lifecycle ---

void MainMenu::Awake() {
    // The first menu to wake keeps the slot; OnDestroy clears it only if this menu holds it, so a
    // second one going away does no harm.
    if (!instance) instance = this;
}

void MainMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainMenu::Start() {
    WireButtons();
    SetupLogo();
    UpdateSoundFace();
    UpdateMusicFace();
    UpdateEndlessButton();
    if (UI()) UI()->CalibrationObject(logo, kLogoCalibrationOffset);
    engine::Ref<MainMenu> self(this);
    engine::TweenManager::Main()
        .DelayedCall(kCrossAdsDelay,
                     [self] {
                         if (self) SetShown(self->crossAds, true);
                     })
        .SetLink(*this);
    // False marks a one-off check, true the repeated one that Update makes.
    Check(&MenuActions::checkDailyRewards, false);
    Check(&MenuActions::checkChallenge, false);
    Check(&MenuActions::checkRoomNotification, LocalStorage::NumberOfCoin());
}

void MainMenu::Update() {
    Check(&MenuActions::checkDailyRewards, true);
    Check(&MenuActions::checkChallenge, true);
}

// Refreshes what may have changed while another screen was up, such as the sound settings or the
// last level being passed. The cross-promotion slot appears at once here, without the half-second
// delay of the first start.
void MainMenu::OnOpen() {
    BaseUI::OnOpen();
    SetupLogo();
    ResetZoomSetting();
    UpdateSoundFace();
    UpdateMusicFace();
    UpdateEndlessButton();
    SetShown(crossAds, true);
    if (SoundController* sound = SoundController::instance)
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
    Check(&MenuActions::checkDailyRewards, false);
    Check(&MenuActions::checkRoomNotification, LocalStorage::NumberOfCoin());
}

void MainMenu::OnClose() {
    SetShown(crossAds, false);
    BaseUI::OnClose();
}

void MainMenu::OnBack() {
    // While the fan is out, Back is used up by it: it folds a resting fan and does nothing during
    // the fan-out, so the quit popup cannot open over it. The flag already reads false once
    // folding has begun, so a Back press then does reach the quit popup.
    if (settingGroupShowing) {
        if (!isPlaySettingAnim) ZoomInSetting();
        return;
    }
    auto* quit = UI() ? UI()->Find<BasePopup>("QuitPopup") : nullptr;
    if (quit) {
        quit->OnOpen();
    } else {
        engine::LogWarning("MainMenu: no quit popup in the layout");
    }
}

void MainMenu::WireButtons() {
    engine::Ref<MainMenu> self(this);
    OnButtonClick(btnPlay, this, &MainMenu::OnClickPlay);
    OnButtonClick(btnStore, this, &MainMenu::OnClickStore);
    OnButtonClick(btnRoom, this, &MainMenu::OnClickBtnRoom);
    OnButtonClick(btnSpin, this, &MainMenu::OnClickSpin);
    OnButtonClick(btnChallenge, this, &MainMenu::OnClickChallenge);
    OnButtonClick(btnDailyReward, this, &MainMenu::OnClickBtnDailyReward);
    OnButtonClick(btnSetting, this, &MainMenu::OnClickSetting);
    OnButtonClick(btnMusic, this, &MainMenu::OnClickMusic);
    OnButtonClick(btnSound, this, &MainMenu::OnClickSound);
    OnButtonClick(btnPrivacyPolicy, this, &MainMenu::OnClickPrivacyPolicy);
    OnButtonClick(btnEndless, this, &MainMenu::OnClickEndless);
    // Wrapped in a lambda because the handler takes an amount; coinRewardAmount is read at each
    // press, not when the button is wired.
    OnButtonClick(btnCoinRewardVideo, [self] {
        if (self) self->OnClickCoinRewardVideo(self->coinRewardAmount);
    });
}

// --- Logo ---

void MainMenu::SetupLogo() {
    if (!logoAnim) return;
    // A mix duration of zero cuts straight to the empty pose, instead of blending out of the idle
    // loop left from the last opening. The begin clip then starts after kLogoBeginDelay.
    logoAnim->AnimationState().SetAnimation(0, "empty", false)->MixDuration = 0.0f;
    engine::Ref<MainMenu> self(this);
    engine::TweenManager::Main()
        .DelayedCall(kLogoBeginDelay,
                     [self] {
                         if (self && self->logoAnim) self->logoAnim->PlayThenLoop("begin", "idle");
                     })
        .SetLink(*this);
}

// --- Buttons ---

void MainMenu::OnClickPlay() {
    // Refused while coins are flying. The rest waits for the curtain, where the menu closes, the
    // play screen opens, the current level loads and the music changes, in that order.
    UIController* ui = UI();
    if (!ui || ui->isFlyingCoin) return;
    PlayClip(&SoundController::playButton);
    engine::Ref<MainMenu> self(this);
    ui->StartFadeScreen([self] {
        if (!self) return;
        self->OnClose();
        // The play screen opens before the load, as on the first launch, so that the load
        // updates a screen that is up.
        UIController* root = UI();
        if (auto* play = root ? root->Find<GamePlay>("GamePlay") : nullptr) play->OnOpen();
        if (GameController::instance)
            GameController::instance->LoadLevel(LocalStorage::CurrentLevelID());
        if (SoundController* sound = SoundController::instance)
            sound->PlayBackgroundSound(sound->listMusicGamePlay);
    });
}

void MainMenu::OnClickStore() {
    if (IsFlyingCoin()) return;
    Run(&MenuActions::openStore, "the store", true);
}

void MainMenu::OnClickBtnRoom() {
    UIController* ui = UI();
    if (!ui) return;
    // Asks for room 1. The menu is not closed here, and the callback needs nothing from it, so it
    // captures nothing.
    ui->StartFadeScreen([] { Run(&MenuActions::openRoom, "the room screen", 1); });
}

void MainMenu::OnClickSpin() {
    if (IsFlyingCoin()) return;
    Run(&MenuActions::openSpin, "the lucky spin");
}

void MainMenu::OnClickChallenge() {
    Run(&MenuActions::openChallenge, "the challenges");
}

void MainMenu::OnClickBtnDailyReward() {
    Run(&MenuActions::openDailyReward, "the daily reward");
}

void MainMenu::OnClickCoinRewardVideo(int amount) {
    if (IsFlyingCoin()) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    // Sent before the ad is requested, so the event counts presses rather than ads watched.
    bridge->SendEventToFirebase("Get_50_Coin");
    engine::Ref<MainMenu> self(this);
    // The coins start flying from the ad's callback. The UI root is looked up again there and the
    // menu tested, since either may have gone in the meantime.
    bridge->ShowRewardedAd([self, amount] {
        UIController* ui = UI();
        if (!self || !ui) return;
        // The button lives on the canvas: the UI root turns where it shows into a world point.
        ui->StartFlyViewCoin(self->btnCoinRewardVideo, amount, nullptr);
    });
}

void MainMenu::OnClickSetting() {
    // settingGroupShowing flips as soon as a move starts, so without this test a second press
    // would reverse the fan halfway.
    if (isPlaySettingAnim) return;
    if (settingGroupShowing) {
        ZoomInSetting();
    } else {
        ZoomOutSetting();
    }
}

void MainMenu::OnClickMusic() {
    SoundController* sound = SoundController::instance;
    if (!sound) return;
    sound->SetMusicEnable(!sound->MusicEnable());
    UpdateMusicFace();
    // Comes after the flip, so the background music is brought in line with the new setting.
    sound->UpdateSoundBackground();
}

void MainMenu::OnClickSound() {
    SoundController* sound = SoundController::instance;
    if (!sound) return;
    sound->SetSoundEnable(!sound->SoundEnable());
    UpdateSoundFace();
}

void MainMenu::OnClickPrivacyPolicy() {
    Run(&MenuActions::privacyPolicy, "the privacy policy");
}

void MainMenu::OnClickEndless() {
    UIController* ui = UI();
    // Passing every level is checked here as well, because the button's visibility is refreshed
    // only at start and on opening.
    if (!ui || ui->isFlyingCoin || !LocalStorage::IsPassedAllLevel()) return;
    PlayClip(&SoundController::playButton);
    engine::Ref<MainMenu> self(this);
    ui->StartFadeScreen([self] {
        // The endless screen is looked up before the menu closes, so a layout without it leaves
        // the menu showing instead of an empty screen.
        auto* endless = UI() ? UI()->Find<BaseUI>("Endless") : nullptr;
        if (!self || !endless) return;
        self->OnClose();
        endless->OnOpen();
    });
}

// --- Settings fan ---

void MainMenu::ZoomOutSetting() {
    PlaySettingFan(true);
}

void MainMenu::ZoomInSetting() {
    PlaySettingFan(false);
}

// Records the new side first, then blocks presses until kSettingAnimTime has passed. The block is
// timed rather than tied to the tweens, so an animation authored longer than 0.5 s would still be
// moving when presses count again.
void MainMenu::PlaySettingFan(bool isShowing) {
    settingGroupShowing = isShowing;
    isPlaySettingAnim = true;
    PlayClip(isShowing ? &SoundController::openSetting : &SoundController::closeSetting);
    // The ids must match those authored on each button's tween animations; a button without a
    // match stays as it is and is logged.
    const std::string id = isShowing ? "Out" : "In";
    for (engine::GameObject* button : listSettingButton)
        if (button && UITweenAnimation::DORestartById(*button, id) == 0)
            engine::LogWarning("MainMenu: setting button '" + button->Path() +
                               "' has no tween animation '" + id + "'");
    engine::Ref<MainMenu> self(this);
    engine::TweenManager::Main()
        .DelayedCall(kSettingAnimTime,
                     [self] {
                         if (self) self->isPlaySettingAnim = false;
                     })
        .SetLink(*this);
}

void MainMenu::ResetZoomSetting() {
    settingGroupShowing = false;
    isPlaySettingAnim = false;
    for (engine::GameObject* button : listSettingButton) {
        if (!button) continue;
        // Goes through all the components, as one button can carry several tween animations, for
        // instance "Out" and "In". They are killed before the scale is set, or a running one could
        // write its own scale over the zero.
        for (engine::Component* component : button->Components())
            if (auto* animation = dynamic_cast<UITweenAnimation*>(component)) animation->DOKill();
        button->GetTransform().SetLocalScale(0.0f);
    }
}

// --- Faces ---

void MainMenu::UpdateSoundFace() {
    const SoundController* sound = SoundController::instance;
    // Without a sound controller the face shows the stored setting.
    const bool isEnabled = sound ? sound->SoundEnable() : LocalStorage::IsSoundEnable();
    SetFace(soundImage, isEnabled, soundEnableSprite, soundDisableSprite);
}

void MainMenu::UpdateEndlessButton() {
    SetShown(btnEndless, LocalStorage::IsPassedAllLevel());
}

void MainMenu::UpdateMusicFace() {
    const SoundController* sound = SoundController::instance;
    const bool isEnabled = sound ? sound->MusicEnable() : LocalStorage::IsMusicEnable();
    SetFace(musicImage, isEnabled, musicEnableSprite, musicDisableSprite);
}
