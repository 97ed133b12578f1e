#include "ui/UIController.h"

#include "core/LocalStorage.h"
#include "core/TaskUtil.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "ui/BaseUI.h"
#include "ui/ICoinBalanceView.h"
#include "ui/UIWiring.h"

UIController* UIController::instance = nullptr;

namespace {
constexpr float kCalibrationAspect = 0.56f;
constexpr float kCoinPulseScale = 1.2f;
constexpr float kFlyTime = 0.5f;
constexpr float kFlyingHold = 0.5f;
}  // namespace

void UIController::Awake() {
    if (!instance) instance = this;
}

void UIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float UIController::Aspect() const {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? static_cast<float>(TaskUtil::Round(camera->Aspect(), 2)) : kCalibrationAspect;
}

void UIController::Start() {
    const float aspect = Aspect();
    if (canvasScaler) {
        if (aspect < kCalibrationAspect) {
            canvasScaler->SetMatchWidthOrHeight(0.0f);
        } else if (aspect > kCalibrationAspect) {
            canvasScaler->SetMatchWidthOrHeight(1.0f);
        }
    }
    SetCoinText(LocalStorage::NumberOfCoin());
    // The menu is the screen the game starts on.
    if (!currentUI && mainMenu) mainMenu->OnOpen();
}

void UIController::CalibrationObject(engine::GameObject* object, float offset) {
    if (!object) return;
    const float aspect = Aspect();
    if (aspect >= kCalibrationAspect) return;
    SetLocalY(*object, LocalY(*object) + (1.0f - aspect) * offset);
}

// --- Fade transition ---

void UIController::StartFadeScreen(Callback<> callback) {
    if (!fadeScreenImage) {
        engine::LogWarning("UIController: no fade curtain; swapping screens without it");
        callback();
        return;
    }
    isFading = true;
    fadeScreenImage->SetAlpha(0.0f);
    fadeScreenImage->GetGameObject().SetActive(true);
    engine::Ref<UIController> self(this);
    engine::TweenManager::Main()
        .Fade(*fadeScreenImage, 1.0f, kFadeTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, callback] {
            callback();
            if (self) self->EndFadeScreen();
        });
}

void UIController::EndFadeScreen() {
    if (!fadeScreenImage) return;
    engine::Ref<UIController> self(this);
    engine::TweenManager::Main()
        .Fade(*fadeScreenImage, 0.0f, kFadeTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (!self) return;
            self->fadeScreenImage->GetGameObject().SetActive(false);
            self->isFading = false;
        });
}

// --- Coin animations ---

void UIController::StartFlyViewCoin(engine::Vec2 /*startPosition*/, int coinEarned,
                                    Callback<> onCompleteFly) {
    isFlyingCoin = true;
    if (GameController::instance) GameController::instance->OnCoinChanged(coinEarned, true);
    engine::Ref<UIController> self(this);
    auto landed = [self, onCompleteFly] {
        if (GameController::instance) GameController::instance->OnUpdateCoinText();
        TaskUtil::Delay(kFlyingHold, [self, onCompleteFly] {
            if (self) self->isFlyingCoin = false;
            onCompleteFly();
        });
    };
    // The counter's coin pulses for the flight's length; the icons' flight comes with the
    // reward animation.
    if (!coinImage) {
        TaskUtil::Delay(kFlyTime, landed);
        return;
    }
    auto& tweens = engine::TweenManager::Main();
    engine::Transform& icon = coinImage->GetTransform();
    tweens.Scale(icon, kCoinPulseScale, kFlyTime / 2).OnComplete([self, landed] {
        if (!self || !self->coinImage) return landed();
        engine::TweenManager::Main()
            .Scale(self->coinImage->GetTransform(), 1.0f, kFlyTime / 2)
            .OnComplete(landed);
    });
}

void UIController::StartScaleCoin(int coinEarned, Callback<> onComplete) {
    isFlyingCoin = true;
    if (GameController::instance) GameController::instance->OnCoinChanged(coinEarned, true);
    engine::Ref<UIController> self(this);
    auto finish = [self, onComplete] {
        if (self) self->isFlyingCoin = false;
        onComplete();
    };
    if (!coinText) {
        if (GameController::instance) GameController::instance->OnUpdateCoinText();
        TaskUtil::Delay(2 * kScaleCoinStep, finish);
        return;
    }
    engine::TweenManager::Main()
        .Scale(coinText->GetTransform(), kCoinPulseScale, kScaleCoinStep)
        .OnComplete([self, finish] {
            if (GameController::instance) GameController::instance->OnUpdateCoinText();
            if (!self || !self->coinText) return finish();
            engine::TweenManager::Main()
                .Scale(self->coinText->GetTransform(), 1.0f, kScaleCoinStep)
                .OnComplete(finish);
        });
}

void UIController::SetCoinText(int coins) {
    ::SetText(coinText, std::to_string(coins));
}

void UIController::RefreshCoinBalanceViews(int coins) {
    if (storePopup) storePopup->OnCoinBalanceChanged(coins);
    if (roomPopup) roomPopup->OnCoinBalanceChanged(coins);
}

// --- Popup triggers ---

void UIController::OnClickCoin() {
    if (isFlyingCoin) return;
    engine::LogInfo("UIController: the coin shop is not in this build yet");
}

void UIController::CheckRatePopup() {
    if (!GameController::instance) return;
    const int id = GameController::instance->currentLevelID;
    if ((id != 12 && id != 16 && id != 51) || LocalStorage::IsRated() ||
        LocalStorage::RateLevel() >= id - 1)
        return;
    LocalStorage::SetRateLevel(id - 1);
    engine::LogInfo("UIController: the rate popup is not in this build yet");
}

void UIController::CheckGiftPopup() {
    if (!GameController::instance) return;
    const int id = GameController::instance->currentLevelID;
    bool isListed = false;
    for (int level : listLevelShowGift)
        isListed = isListed || level == id;
    if (!isListed || LocalStorage::LastLevelShowGift() >= id) return;
    LocalStorage::SetLastLevelShowGift(id);
    engine::LogInfo("UIController: the gift popup is not in this build yet");
}

// --- Screens ---

void UIController::SwitchScreen(BaseUI* next) {
    if (currentUI && currentUI != next) currentUI->OnClose();
    if (next) next->OnOpen();
}

std::string UIController::CurrentScreenName() const {
    if (!currentUI || !currentUI->IsOpen()) return {};
    return currentUI->GetGameObject().Name();
}

std::vector<std::string> UIController::OpenPopupNames() const {
    std::vector<std::string> names;
    if (!popupRoot) return names;
    for (engine::GameObject* popup : popupRoot->GetGameObject().Children())
        if (popup->ActiveInHierarchy()) names.push_back(popup->Name());
    return names;
}
