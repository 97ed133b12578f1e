#pragma once
// The root of all UI: the screens and popups, the coin counter, the full-screen fade curtain,
// and the shared transitions (the fade, the coin reward animations and the isFlyingCoin guard
// they set). Reached through `instance` (or UI()); level play reaches it as its IScreens.
//
// Screens and popups are found by class name: a screen is a child of this root and a popup a
// child of popupRoot, each named after its class ("GamePlay", "RatePopup"). Adding one is a
// prefab, a class and its component registration; a call on a missing one is logged and skipped.
//
// Fade timeline (StartFadeScreen): curtain alpha 0 -> 1 over 0.45 s in-back, the callback swaps
// screens under the opaque curtain, alpha 1 -> 0 over 0.45 s out-back, curtain off. It runs on
// real time, so a screen can be left while game time is stopped.
//
// The back key is read here and only here: it goes to the topmost open popup, else to the
// current screen; nothing while the curtain is moving or the loading overlay is up.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "gameplay/IScreens.h"
#include "ui/MenuActions.h"

namespace engine {
class Transform;
class Image;
class Text;
class CanvasScaler;
}  // namespace engine
class BaseUI;
class FlyViewManager;

class UIController : public engine::Component, public IScreens {
public:
    static UIController* instance;

    static constexpr float kFadeTime = 0.45f;      // each half of the fade transition, seconds
    static constexpr float kScaleCoinStep = 0.1f;  // each half of the counter pulse
    static constexpr float kCalibrationAspect = 0.56f;
    static constexpr float kMultiScreenAspect = 0.4f;
    static constexpr int kMaxFlyCoins = 25;     // the amount a fly shows at most
    static constexpr float kFlyingHold = 0.5f;  // isFlyingCoin stays set after the landing
    static constexpr float kGiftPopupDelay = 0.25f;
    static constexpr int kRateLevels[] = {12, 16, 51};  // currentLevelID after the win

    // Authored (the scene layout).
    engine::CanvasScaler* canvasScaler = nullptr;
    engine::Image* fadeScreenImage = nullptr;  // the curtain; inactive when not fading
    engine::GameObject* coinGroup = nullptr;
    engine::GameObject* coinImage = nullptr;  // where flying coins land
    engine::Text* coinText = nullptr;
    FlyViewManager* flyViewManager = nullptr;
    engine::Transform* popupRoot = nullptr;  // parent of the popups; its active children are open
    std::vector<int> listLevelShowGift;

    // Set by the store popup: whether it is in its random-item state (the coin counter then
    // opens nothing), and its fit for very tall screens (aspect below 0.4).
    std::function<bool()> isStoreRandomItem;
    Callback<> storeScaleWithMultiScreen;
    // What the main menu and level select open; filled by those screens' own code.
    MenuActions menuActions;

    // Runtime.
    BaseUI* currentUI = nullptr;
    bool isFlyingCoin = false;
    bool isFading = false;

    // The screen (a child of this root) or popup (a child of popupRoot) of that class name, or
    // null when there is none or it has no T.
    engine::GameObject* FindView(std::string_view className) const;
    template <typename T>
    T* Find(std::string_view className) const {
        engine::GameObject* view = FindView(className);
        return view ? view->GetComponent<T>() : nullptr;
    }

    // The curtain fades in, `callback` swaps screens under it, the curtain fades out.
    void StartFadeScreen(Callback<> callback) override;
    void EndFadeScreen();
    // Credits `coinEarned` at once through GameController::OnCoinChanged, then shows the gain
    // flying from `startPosition` (world) to the counter; the number changes on arrival.
    void StartFlyViewCoin(engine::Vec2 startPosition, int coinEarned,
                          Callback<> onCompleteFly) override;
    // The same from where a UI object shows on screen (a reward button); from the screen centre
    // when `from` is null.
    void StartFlyViewCoin(const engine::GameObject* from, int coinEarned, Callback<> onCompleteFly);
    // Credits `coinEarned` and pulses the counter, changing the number at the midpoint.
    void StartScaleCoin(int coinEarned, Callback<> onComplete);
    void OnClickCoin();
    void CheckRatePopup();
    void CheckGiftPopup();
    // On tall screens (aspect below 0.56) lifts `object` by (1 − aspect) × offset.
    void CalibrationObject(engine::GameObject* object, float offset);

    // Closes the current screen and opens `next` (no curtain).
    void SwitchScreen(BaseUI* next);
    // Called by every screen as it opens.
    void OnScreenOpened(BaseUI& screen);
    // The menu screen (main menu or level select) opened last: where leaving a level goes back to.
    BaseUI* LastMenu() const;
    // One step back: the topmost popup's OnBack, else the current screen's.
    void OnBack();
    // Name of the screen shown now, or empty.
    std::string CurrentScreenName() const;
    // Names of the open popups (BasePopups from open until their background has faded out,
    // other objects under popupRoot while active), in the order they woke.
    std::vector<std::string> OpenPopupNames() const;
    // The main camera's width / height to 2 decimals (0.56 without a camera).
    float Aspect() const;
    void SetCoinText(int coins) override;

    // What level play asks (IScreens).
    IPlayScreen* PlayScreen() override;
    bool RunLoading(Callback<> onDone) override;
    void OpenPlayScreenFromMenu() override;
    void OpenWinScreen() override;
    engine::Vec2 WinCenterOffset() override;
    void SetCoinCounterShown(bool isShown) override;
    engine::GameObject* FindPopup(std::string_view className) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Tween fadeOut;
    BaseUI* lastMenu = nullptr;
};

inline UIController* UI() {
    return UIController::instance;
}

// A coin reward animation runs: presses that change screens or spend coins wait.
inline bool IsFlyingCoin() {
    return UI() && UI()->isFlyingCoin;
}
