/*
 * Ties together the screens, popups, fades, coin effects and back key of the UI root. Views are
 * found by object name; an opened screen is recorded through OnScreenOpened, and the back key and
 * SwitchScreen act on that record. Two flags guard the effects: isFading blocks the back key and
 * isFlyingCoin the coin counter's click, each set when its effect begins and cleared in a closing
 * callback. Coin rewards are reported to the Controller first, and the shown number is refreshed
 * later, when the animation reaches it.
 */
#include "ui/UIController.h"

#include <algorithm>

#include "core/LocalStorage.h"
#include "core/TaskUtil.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/Views.h"
#include "ui/BasePopup.h"
#include "ui/BaseUI.h"
#include "ui/FlyViewManager.h"
#include "ui/GamePlay.h"
#include "ui/LoadingPopup.h"
#include "ui/ObjFly.h"
#include "ui/UIWiring.h"
#include "ui/Win.h"

UIController* UIController::instance = nullptr;

namespace {
constexpr float kCoinPulseScale = 1.2f;
}  // namespace

// --- Lifecycle and calibration ---

void UIController::Awake() {
    // The first instance keeps the pointer, and OnDestroy clears it only for that one, so a
    // duplicate going away does no harm to it.
    if (!instance) instance = this;
    if (coinGroup && coinGroup->GetComponent<engine::Button>()) {
        engine::Ref<UIController> self(this);
        OnButtonClick(coinGroup, [self] {
            if (self) self->OnClickCoin();
        });
    }
}

void UIController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float UIController::Aspect() const {
    engine::Camera* camera = engine::Camera::Main();
    // Rounded to two decimals, so the comparisons work in steps of 0.01. Without a camera the
    // result is the calibration aspect itself, which makes Start and CalibrationObject change
    // nothing.
    return camera ? static_cast<float>(TaskUtil::Round(camera->Aspect(), 2)) : kCalibrationAspect;
}

void UIController::Start() {
    const float aspect = Aspect();
    if (canvasScaler) {
        // Narrower screens get 0 and wider ones 1; at exactly the calibration aspect the layout's
        // own value stays.
        if (aspect < kCalibrationAspect) {
            canvasScaler->SetMatchWidthOrHeight(0.0f);
            if (aspect < kMultiScreenAspect) storeScaleWithMultiScreen();
        } else if (aspect > kCalibrationAspect) {
            canvasScaler->SetMatchWidthOrHeight(1.0f);
        }
    }
    SetCoinText(LocalStorage::NumberOfCoin());
    // The menu is the screen the game starts on.
    if (BaseUI* menu = Find<BaseUI>("MainMenu"); !currentUI && menu) menu->OnOpen();
}

// Shifts an object vertically on screens narrower than the calibration aspect, by (1 - aspect) *
// offset: an aspect of 0.5 with offset 100 adds 50 to y. The shift is added to the current
// position, so a second call moves the object again.
void UIController::CalibrationObject(engine::GameObject* object, float offset) {
    if (!object) return;
    const float aspect = Aspect();
    if (aspect >= kCalibrationAspect) return;
    SetLocalY(*object, LocalY(*object) + (1.0f - aspect) * offset);
    // Read after the shift, so the new y is kept while z is flattened to 0.
    const engine::Vec3 p = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition(engine::Vec3{p.x, p.y, 0.0f});
}

// --- Fade transition ---

void UIController::StartFadeScreen(Callback<> callback) {
    // The swap has to happen even without a curtain, so the callback runs at once and isFading is
    // left alone.
    if (!fadeScreenImage) {
        engine::LogWarning("UIController: no fade curtain; swapping screens without it");
        callback();
        return;
    }
    // A curtain still fading out from the last change must not switch itself off mid-fade.
    fadeOut.Kill();
    isFading = true;
    // Made transparent before it is activated, so the curtain does not appear at its old opacity.
    fadeScreenImage->SetAlpha(0.0f);
    fadeScreenImage->GetGameObject().SetActive(true);
    engine::Ref<UIController> self(this);
    // Unscaled time lets the fade finish while the game's time is stopped; otherwise a pause would
    // leave the back key blocked.
    engine::TweenManager::Main()
        .Fade(*fadeScreenImage, 1.0f, kFadeTime)
        .SetEase(engine::Ease::InBack)
        .SetUnscaled()
        .OnComplete([self, callback] {
            // The screens swap while the curtain covers them. The callback runs even if this
            // controller has gone; only the fade out needs it.
            callback();
            if (self) self->EndFadeScreen();
        });
}

void UIController::EndFadeScreen() {
    if (!fadeScreenImage) return;
    engine::Ref<UIController> self(this);
    // Kept in fadeOut so that the next StartFadeScreen can kill it. isFading is cleared only on
    // completion, so the back key stays blocked through both halves of the transition.
    fadeOut = engine::TweenManager::Main()
                  .Fade(*fadeScreenImage, 0.0f, kFadeTime)
                  .SetEase(engine::Ease::OutBack)
                  .SetUnscaled()
                  .OnComplete([self] {
                      if (!self) return;
                      self->fadeScreenImage->GetGameObject().SetActive(false);
                      self->isFading = false;
                  });
}

// --- Coin animations ---

void UIController::StartFlyViewCoin(engine::Vec2 startPosition, int coinEarned,
                                    Callback<> onCompleteFly) {
    // Stays set through the flight and for kFlyingHold after the landing, which keeps the coin
    // shop from opening and its popup from closing.
    isFlyingCoin = true;
    if (flyViewManager) {
        flyViewManager->SetStoreSth(coinText);
        flyViewManager->SetTargetTran(coinImage);
        flyViewManager->SetFlyObjParent(&flyViewManager->GetGameObject());
    }
    // Reported before the flight starts; the counter's text follows in landed, when the coins
    // arrive.
    if (Controller()) Controller()->OnCoinChanged(coinEarned, true);
    engine::Ref<UIController> self(this);
    Callback<> landed = [self, onCompleteFly] {
        if (Controller()) Controller()->OnUpdateCoinText();
        TaskUtil::Delay(kFlyingHold, [self, onCompleteFly] {
            if (self) self->isFlyingCoin = false;
            onCompleteFly();
        });
    };
    // Without a manager the landing is run directly, so the text is still refreshed and
    // onCompleteFly still comes after the hold.
    if (!flyViewManager) {
        engine::LogWarning("UIController: no flyViewManager; the coins land without flying");
        landed();
        return;
    }
    // Only the number of flying coins is capped; the Controller was given the full coinEarned
    // above.
    flyViewManager->Collect(std::min(coinEarned, kMaxFlyCoins), startPosition, landed);
}

void UIController::StartFlyViewCoin(const engine::GameObject* from, int coinEarned,
                                    Callback<> onCompleteFly) {
    engine::Vec2 start;
    // Without a source object the coins start from the middle of the screen, converted to world
    // space as the other overload expects.
    if (from) {
        start = ObjFly::WorldPositionOf(*from);
    } else if (engine::Camera* camera = engine::Camera::Main()) {
        start = camera->ScreenToWorld(camera->ScreenSize() * 0.5f);
    }
    StartFlyViewCoin(start, coinEarned, std::move(onCompleteFly));
}

void UIController::StartScaleCoin(int coinEarned, Callback<> onComplete) {
    isFlyingCoin = true;
    if (Controller()) Controller()->OnCoinChanged(coinEarned, true);
    engine::Ref<UIController> self(this);
    auto finish = [self, onComplete] {
        if (self) self->isFlyingCoin = false;
        onComplete();
    };
    if (!coinText) {
        if (Controller()) Controller()->OnUpdateCoinText();
        // Two steps is the length of the pulse below, so onComplete comes after the same time with
        // or without a counter.
        TaskUtil::Delay(2 * kScaleCoinStep, finish);
        return;
    }
    engine::Transform& counter = coinText->GetTransform();
    auto& tweens = engine::TweenManager::Main();
    tweens.KillTweensOf(&counter);
    engine::Sequence pulse = tweens.CreateSequence();
    // Grows to 1.2 in one step, changes the number at the peak and shrinks back to 1 in a second
    // step.
    pulse.Append(tweens.Scale(counter, kCoinPulseScale, kScaleCoinStep))
        .AppendCallback([] {
            if (Controller()) Controller()->OnUpdateCoinText();
        })
        .Append(tweens.Scale(counter, 1.0f, kScaleCoinStep));
    // Not linked: the flag must clear even if the counter goes away mid-pulse.
    pulse.SetTarget(&counter).OnComplete(finish);
}

void UIController::SetCoinText(int coins) {
    ::SetText(coinText, std::to_string(coins));
}

void UIController::SetCoinCounterShown(bool isShown) {
    SetShown(coinGroup, isShown);
}

// --- Popup triggers ---

void UIController::OnClickCoin() {
    if (isFlyingCoin) return;
    auto* shopCoinPopup = Find<BasePopup>("ShopCoinPopup");
    if (!shopCoinPopup) {
        engine::LogInfo("UIController: no coin shop popup in the layout");
        return;
    }
    // The isStoreRandomItem hook is optional; when set, it can veto the shop by returning true.
    if (shopCoinPopup->isActive || (isStoreRandomItem && isStoreRandomItem())) return;
    shopCoinPopup->OnOpen();
}

// Offers the rating popup on the levels in kRateLevels until the player has rated, once per level.
// The stored mark is id - 1: if level 10 is listed, the first check stores 9, and the next finds 9
// >= 9 and stops.
void UIController::CheckRatePopup() {
    if (!Controller()) return;
    const int id = Controller()->currentLevelID;
    if (std::find(std::begin(kRateLevels), std::end(kRateLevels), id) == std::end(kRateLevels) ||
        LocalStorage::IsRated() || LocalStorage::RateLevel() >= id - 1)
        return;
    // Stored before the popup is looked up, so a layout without one also uses up this level's
    // offer.
    LocalStorage::SetRateLevel(id - 1);
    if (auto* ratePopup = Find<BasePopup>("RatePopup"))
        ratePopup->OnOpen();
    else
        engine::LogInfo("UIController: no rate popup in the layout");
}

// Works like CheckRatePopup, but the mark is the level id itself: once 20 is stored, listed levels
// up to and including 20 are passed over.
void UIController::CheckGiftPopup() {
    if (!Controller()) return;
    const int id = Controller()->currentLevelID;
    if (std::find(listLevelShowGift.begin(), listLevelShowGift.end(), id) ==
            listLevelShowGift.end() ||
        LocalStorage::LastLevelShowGift() >= id)
        return;
    // Marked before the delay, so a second check during the wait cannot queue the popup twice.
    LocalStorage::SetLastLevelShowGift(id);
    engine::Ref<UIController> self(this);
    TaskUtil::Delay(kGiftPopupDelay, [self] {
        if (!self) return;
        if (auto* giftPopup = self->Find<BasePopup>("GiftPopup"))
            giftPopup->OnOpen();
        else
            engine::LogInfo("UIController: no gift popup in the layout");
    });
}

// --- Screens and popups ---

engine::GameObject* UIController::FindView(std::string_view className) const {
    // Only direct children are searched, the root's own before the popup root's, so on equal names
    // the root's child wins.
    for (engine::GameObject* child : GetGameObject().Children())
        if (child->Name() == className) return child;
    if (!popupRoot) return nullptr;
    for (engine::GameObject* child : popupRoot->GetGameObject().Children())
        if (child->Name() == className) return child;
    return nullptr;
}

engine::GameObject* UIController::FindPopup(std::string_view className) {
    return FindView(className);
}

IPlayScreen* UIController::PlayScreen() {
    return Find<GamePlay>("GamePlay");
}

bool UIController::RunLoading(Callback<> onDone) {
    auto* loading = Find<LoadingPopup>("LoadingPopup");
    // False means onDone was not taken and will not run, so the caller has to carry on by itself.
    if (!loading) return false;
    loading->Run(std::move(onDone));
    return true;
}

void UIController::OpenPlayScreenFromMenu() {
    if (auto* menu = Find<BaseUI>("MainMenu")) menu->OnClose();
    if (auto* play = Find<GamePlay>("GamePlay")) play->OnOpen();
}

void UIController::OpenWinScreen() {
    if (auto* play = Find<GamePlay>("GamePlay")) play->OnClose();
    if (auto* win = Find<Win>("Win")) win->OnOpen();
}

// Gives the world-space offset from the camera to the win screen's centre marker, or a default
// vector if the screen, its marker or the camera is missing.
engine::Vec2 UIController::WinCenterOffset() {
    const Win* win = Find<Win>("Win");
    engine::Camera* camera = engine::Camera::Main();
    if (!win || !win->centerPoint || !camera) return {};
    engine::GameObject& marker = win->centerPoint->GetGameObject();
    auto* rect = marker.GetComponent<engine::RectTransform>();
    // A marker without a rect already has a world position, so no layout or conversion is needed.
    if (!rect) return win->centerPoint->Position().xy() - camera->Position();
    // The screen is still closed, so its rects may never have been laid out: lay out the chain.
    std::vector<engine::RectTransform*> chain;
    // Collected from the marker upwards and applied in reverse, because a rect is laid out within
    // its parent and the outermost must come first.
    for (engine::GameObject* o = &marker; o; o = o->Parent())
        if (auto* r = o->GetComponent<engine::RectTransform>()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->ApplyLayout();
    return camera->ScreenToWorld(rect->ScreenCenter()) - camera->Position();
}

void UIController::SwitchScreen(BaseUI* next) {
    // Switching to the screen that is already current opens it again without closing it first.
    if (currentUI && currentUI != next) currentUI->OnClose();
    if (next) next->OnOpen();
}

void UIController::OnScreenOpened(BaseUI& screen) {
    currentUI = &screen;
    // Other screens leave lastMenu alone, so after a level LastMenu still leads back to the menu
    // the player came from. Before either menu has been recorded, it falls back to MainMenu.
    if (&screen == Find<BaseUI>("MainMenu") || &screen == Find<BaseUI>("SelectLevel"))
        lastMenu = &screen;
}

BaseUI* UIController::LastMenu() const {
    return lastMenu ? lastMenu : Find<BaseUI>("MainMenu");
}

// --- The back key ---

void UIController::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Back)) OnBack();
}

void UIController::OnBack() {
    // Mid-change the screens are half swapped; the press would land on the one going away.
    const auto* loading = Find<LoadingPopup>("LoadingPopup");
    // A layout without a loading popup counts as not loading.
    if (isFading || (loading && !loading->isDone)) return;
    if (BasePopup* popup = BasePopup::Topmost()) {
        // A popup on its way out still covers the screen: the press is spent on it.
        if (!popup->isClosing) popup->OnBack();
        // Returns whether or not the popup took the press, so one press cannot also reach the
        // screen beneath.
        return;
    }
    // Closing a screen does not clear currentUI in this class, so IsOpen is what tells whether it
    // can still take the press.
    if (currentUI && currentUI->IsOpen()) currentUI->OnBack();
}

std::string UIController::CurrentScreenName() const {
    if (!currentUI || !currentUI->IsOpen()) return {};
    return currentUI->GetGameObject().Name();
}

std::vector<std::string> UIController::OpenPopupNames() const {
    std::vector<std::string> names;
    for (const BasePopup* popup : BasePopup::All())
        if (popup->isActive) names.push_back(popup->GetGameObject().Name());
    // Plain objects under the popup root are added after the BasePopup ones, judged by their
    // activity in the hierarchy. Skipping children with a BasePopup keeps a popup from being
    // listed twice.
    if (!popupRoot) return names;
    for (engine::GameObject* popup : popupRoot->GetGameObject().Children())
        if (!popup->GetComponent<BasePopup>() && popup->ActiveInHierarchy())
            names.push_back(popup->Name());
    return names;
}
